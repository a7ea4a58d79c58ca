/*
 * Opens a pseudo-terminal in raw mode and offers timed reads and single writes on its master end.
 * A descriptor of -1 means closed or never opened; each call checks for it before touching the
 * line, so a failed open shows as empty or false results.
 */
#include "PtyPair.h"

#include <QDeadlineTimer>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace qm530::test {

PtyPair::PtyPair() {
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    // Raw mode turns off echo, line buffering and newline translation, which would change binary
    // bytes or send them back to the master.
    termios raw{};
    ::tcgetattr(m_slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(m_slave, TCSANOW, &raw);
    // The slave stays open here too, so that the line keeps its settings and
    // does not hang up between the program's opens.
    m_slavePath = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair() {
    closeMaster();
    if (m_slave >= 0)
        ::close(m_slave);
}

bool PtyPair::writeToSlave(const QByteArray& bytes) {
    if (m_master < 0)
        return false;
    const ssize_t written = ::write(m_master, bytes.constData(), static_cast<size_t>(bytes.size()));
    return written == bytes.size();
}

QByteArray PtyPair::readFromSlave(int msecs) {
    QByteArray result;
    if (m_master < 0)
        return result;
    pollfd pfd{m_master, POLLIN, 0};
    if (::poll(&pfd, 1, msecs) <= 0 || !(pfd.revents & POLLIN))
        return result;
    char buffer[16384];
    const ssize_t count = ::read(m_master, buffer, sizeof buffer);
    if (count > 0)
        result.append(buffer, count);
    return result;
}

QByteArray PtyPair::readExactly(qsizetype count, int msecs) {
    QByteArray result;
    const QDeadlineTimer deadline(msecs);
    // Each round waits only for the time still left, so bytes that trickle in do not stretch the
    // total; on time-out the bytes so far are returned.
    while (result.size() < count && !deadline.hasExpired())
        result += readFromSlave(static_cast<int>(deadline.remainingTime()));
    return result;
}

int PtyPair::slaveReadable() const {
    int count = 0;
    if (m_slave < 0 || ::ioctl(m_slave, FIONREAD, &count) != 0)
        return -1;
    return count;
}

void PtyPair::closeMaster() {
    if (m_master >= 0)
        ::close(m_master);
    // The -1 makes the destructor's call do nothing after a test has hung up the line itself.
    m_master = -1;
}

} // namespace qm530::test
