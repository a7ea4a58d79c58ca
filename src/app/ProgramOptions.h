#pragma once

#include <QStringList>

#include <optional>

namespace qm530 {

// The program's command line, read before QApplication exists: --help and
// --version are answered on the terminal, so they need no display, and an
// unknown option is refused before a window starts. Qt's own options
// (-platform, -style, ...) are accepted and left to QApplication.
class ProgramOptions final {
public:
    explicit ProgramOptions(const QStringList& arguments);

    // The exit code when the run ends here (help, version, a usage error).
    std::optional<int> exitCode() const { return m_exitCode; }
    // The schedule files named, to open at start.
    QStringList files() const { return m_files; }

private:
    std::optional<int> m_exitCode;
    QStringList m_files;
};

} // namespace qm530
