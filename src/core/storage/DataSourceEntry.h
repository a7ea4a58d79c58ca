#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qm530 {

inline constexpr const char* kDataSourceName = "QM Access Database";
inline constexpr const char* kConnectString = "DSN=QM Access Database;UID=;PWD=";
// The longest "key=value" line the ini writer keeps whole (measured).
inline constexpr std::size_t kMaxIniLineBytes = 999;

// What the data source says about the schedule file it designates.
class DataSourceEntry final {
public:
    DataSourceEntry(std::string directory, std::string fileName);

    const std::string& directory() const { return m_directory; }
    const std::string& fileName() const { return m_fileName; }
    std::string fullPath() const;

    // The classic one-line attribute text (kept for the log of what was registered).
    std::string attributeText() const;
    // The keys written under the data source's section, in order.
    std::vector<std::pair<std::string, std::string>> attributes() const;

    // Why these texts cannot go into the data source file unchanged, or nothing
    // when they can: a value there ends at a line break, is cut at NUL and
    // loses surrounding white space (blank, tab, vertical tab, form feed),
    // and a line is cut after kMaxIniLineBytes. ';', '=', '[' and ']'
    // inside a value read back as they were written.
    std::optional<std::string> unsafeReason() const;

private:
    std::string m_directory;
    std::string m_fileName;
};

} // namespace qm530
