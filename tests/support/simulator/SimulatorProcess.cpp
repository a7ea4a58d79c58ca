/*
 * Runs the simulator as a child process and turns its standard output into whole lines that tests
 * can search. Starting, waiting and terminating all feed the same line list through readLines(),
 * and the device path is taken from the greeting line in it.
 */
#include "SimulatorProcess.h"

#include <QDeadlineTimer>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

QStringList SimulatorProcess::Options::arguments() const {
    QStringList result;
    if (fast)
        result << u"--fast"_s;
    result << u"--baud"_s << QString::number(baud);
    if (!fault.isEmpty())
        result << u"--fault="_s + fault;
    if (!loadFile.isEmpty())
        result << u"--load"_s << loadFile;
    if (!dumpFile.isEmpty())
        result << u"--dump"_s << dumpFile;
    return result;
}

SimulatorProcess::~SimulatorProcess() {
    kill();
}

bool SimulatorProcess::start(const QStringList& arguments) {
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                     [this] { readLines(); });
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(QM530_SIMULATOR_PATH), arguments);
    if (!m_process.waitForStarted(5000) || !waitForLine(u"QM-530 simulator on "_s))
        return false;
    for (const QString& line : std::as_const(m_lines)) {
        // The greeting is 20 characters long, so "QM-530 simulator on /dev/pts/5" leaves
        // "/dev/pts/5".
        if (line.startsWith(u"QM-530 simulator on "_s))
            m_devicePath = line.mid(20);
    }
    return !m_devicePath.isEmpty();
}

bool SimulatorProcess::hasLine(const QString& text) const {
    for (const QString& line : m_lines) {
        if (line.contains(text))
            return true;
    }
    return false;
}

bool SimulatorProcess::waitForLine(const QString& text, int msecs) {
    const QDeadlineTimer deadline(msecs);
    while (true) {
        // The lines are searched before the process state is checked, so text printed just before
        // the simulator ended is still found.
        if (hasLine(text))
            return true;
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        m_process.waitForReadyRead(
            static_cast<int>(std::min<qint64>(deadline.remainingTime(), 50)));
        readLines();
    }
}

void SimulatorProcess::readLines() {
    m_partial += m_process.readAllStandardOutput();
    qsizetype end = 0;
    // A read can end in mid-line; that rest waits in m_partial for its newline. Decoding only
    // whole lines also keeps a multi-byte UTF-8 character from being split.
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_lines.append(QString::fromUtf8(m_partial.left(end)));
        m_partial.remove(0, end + 1);
    }
}

int SimulatorProcess::terminate() {
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        return -1;
    // Picks up what the simulator printed while shutting down, so that hasLine() can find it
    // afterwards. An end by signal counts as -1, like a time-out.
    readLines();
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

void SimulatorProcess::kill() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
}

} // namespace qm530::test
