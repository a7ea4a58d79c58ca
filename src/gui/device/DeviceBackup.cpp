/*
 * Runs qm530ctl as a child process and turns its exit and output into a Result. run holds its
 * caller in a local event loop while the progress window stays live; a cancel asks the tool to
 * terminate, and the loop ends when the process finishes or reports an error. The running flag and
 * the window pointer are set for the length of that call only.
 */
#include "gui/device/DeviceBackup.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

QString DeviceBackup::controlToolPath() {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(u"qm530ctl"_s);
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(u"qm530ctl"_s);
}

QWidget* DeviceBackup::progressWindow() const {
    return m_progress.data();
}

DeviceBackup::Result DeviceBackup::run(const QString& folder, const QString& port, int baudRate,
                                       QWidget* parent) {
    const QString tool = controlToolPath();
    if (tool.isEmpty())
        return {false, u"The device was not backed up: qm530ctl was not found beside the program "
                       u"or on the PATH."_s};
    QProcess process;
    process.setProgram(tool);
    process.setArguments({u"--port"_s, port, u"--baud"_s, QString::number(baudRate), u"receive"_s,
                          folder, u"--week"_s});
    // A range of 0 to 0 makes the bar a busy indicator, without a percentage.
    QProgressDialog busy(u"Backing up the device into %1…"_s.arg(folder), u"Cancel"_s, 0, 0,
                         parent);
    busy.setWindowTitle(u"Back up device"_s);
    busy.setWindowModality(Qt::WindowModal);
    busy.setMinimumDuration(0);
    // Shown now, not after the dialog's own delay: until it is up the window
    // would take commands that need the port the tool holds.
    busy.show();
    busy.raise();
    busy.activateWindow();
    m_running = true;
    m_progress = &busy;
    // Resets both on every way out. It is declared after the dialog, so it runs before the dialog
    // is destroyed.
    const auto over = qScopeGuard([this] {
        m_running = false;
        m_progress.clear();
    });
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&busy, &QProgressDialog::canceled, &process, &QProcess::terminate);
    process.start();
    // A failed start must not enter the loop: its error signal may already have come, and a quit
    // sent before exec has no effect.
    if (process.waitForStarted())
        loop.exec();
    busy.reset();
    // An error can end the loop while the process still runs; the wait gives it time to finish
    // before its streams are read.
    if (process.state() != QProcess::NotRunning)
        process.waitForFinished();

    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    // Trimmed first, so that a closing line break does not leave an empty last line. An error
    // stream of "reading", then "qm530ctl: no answer", gives "no answer".
    QString err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    // Progress lines come first on the error stream; the reason is the last line.
    err = err.section(u'\n', -1).remove(u"qm530ctl: "_s);
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {true, out.section(u'\n', 0, 0)};
    if (process.error() == QProcess::FailedToStart)
        return {false, u"The device was not backed up: %1 did not start."_s.arg(tool)};
    if (process.exitStatus() != QProcess::NormalExit)
        return {false, u"The device backup was cancelled; nothing was written."_s};
    // The tool's ordinary output stands in when the error stream was empty.
    return {false, u"The device was not backed up: "_s + (err.isEmpty() ? out : err)};
}

} // namespace qm530
