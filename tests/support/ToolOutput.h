#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace qm530::test {

// What a command-line tool (pdftotext, pdfinfo, ...) prints; empty when it
// fails or does not end within a minute.
inline QString toolOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace qm530::test
