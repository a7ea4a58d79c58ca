#include "core/storage/DataSourceEntry.h"

#include <algorithm>

namespace qm530 {

DataSourceEntry::DataSourceEntry(std::string directory, std::string fileName)
    : m_directory(std::move(directory))
    , m_fileName(std::move(fileName)) {}

std::string DataSourceEntry::fullPath() const {
    return m_directory + '/' + m_fileName;
}

std::string DataSourceEntry::attributeText() const {
    return std::string("DSN=") + kDataSourceName +
           ";DESCRIPTION=QM530 Database;FileType=Access;DataDirectory=" + m_directory +
           ";DBQ=" + m_fileName + ";MaxScanRows=100";
}

std::vector<std::pair<std::string, std::string>> DataSourceEntry::attributes() const {
    return {
        {"Description", "QM530 Database"},
        {"FileType", "Access"},
        {"DataDirectory", m_directory},
        {"DBQ", m_fileName},
        {"MaxScanRows", "100"},
        {"Database", fullPath()},
        // Without it the driver would make an empty file where none exists.
        {"NoCreat", "1"},
        // Milliseconds each statement waits for a lock held by another program:
        // enough for another instance to finish a save, short enough that a
        // file held for good is reported at once.
        {"Timeout", "500"},
    };
}

namespace {
// What the ini reader strips from either end of a value (the C locale's
// white space, measured): a name ending in one reaches another file.
bool trimmedAtEnds(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::optional<std::string> unsafeText(const std::string& text, const char* what) {
    const auto bad = std::find_if(text.begin(), text.end(),
                                  [](char c) { return c == '\0' || c == '\n' || c == '\r'; });
    if (bad != text.end())
        return std::string("The ") + what +
               " holds a line break or a NUL, which the ODBC data source cannot hold. Choose "
               "another name.";
    if (!text.empty() && (trimmedAtEnds(text.front()) || trimmedAtEnds(text.back())))
        return std::string("The ") + what +
               " begins or ends with a blank, a tab, a vertical tab or a form feed, which the "
               "ODBC data source drops. Choose another name.";
    return std::nullopt;
}
} // namespace

std::optional<std::string> DataSourceEntry::unsafeReason() const {
    if (auto reason = unsafeText(m_directory, "folder name"))
        return reason;
    if (m_fileName.empty())
        return std::string("The schedule file has no name.");
    if (m_fileName.find('/') != std::string::npos)
        return std::string("The schedule file name holds a '/'.");
    if (auto reason = unsafeText(m_fileName, "file name"))
        return reason;
    // The ini writer cuts a longer line, and overruns its buffer on a value
    // of 1000 bytes or more: such a value must never reach it.
    for (const auto& [key, value] : attributes()) {
        if (key.size() + 1 + value.size() > kMaxIniLineBytes)
            return "The path is " + std::to_string(fullPath().size()) +
                   " bytes long; the ODBC data source holds a line of at most " +
                   std::to_string(kMaxIniLineBytes) + " bytes (\"" + key +
                   "=\" and the path). Choose another name.";
    }
    return std::nullopt;
}

} // namespace qm530
