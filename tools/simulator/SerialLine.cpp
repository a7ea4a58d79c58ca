#include "SerialLine.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace qm530::simulator {

namespace {

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool makeRaw(int fd, int baud) {
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0)
        return false;
    ::cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    if (baud != 0) {
        const speed_t speed = baud == 9600 ? B9600 : B19200;
        ::cfsetispeed(&settings, speed);
        ::cfsetospeed(&settings, speed);
    }
    return ::tcsetattr(fd, TCSANOW, &settings) == 0;
}

bool setNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

} // namespace

SerialLine::SerialLine(int fd, bool isPty, std::string path)
    : m_fd(fd)
    , m_isPty(isPty)
    , m_path(std::move(path)) {}

SerialLine::~SerialLine() {
    hangUp();
}

std::variant<std::unique_ptr<SerialLine>, std::string> SerialLine::openPty() {
    int master = -1;
    int slave = -1;
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
        return systemError("cannot create a pty pair");
    const bool ready = makeRaw(slave, 0) && setNonBlocking(master);
    const std::string error = ready ? std::string() : systemError("cannot set up the pty");
    // Not held open: the master then sees when the program closes its port.
    // The pty and its settings live on while the master is open.
    ::close(slave);
    if (!ready) {
        ::close(master);
        return error;
    }
    return std::unique_ptr<SerialLine>(new SerialLine(master, true, name));
}

std::variant<std::unique_ptr<SerialLine>, std::string>
SerialLine::openDevice(const std::string& path, int baud) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return systemError("cannot open " + path);
    if (!makeRaw(fd, baud)) {
        const std::string error = systemError("cannot set up " + path);
        ::close(fd);
        return error;
    }
    return std::unique_ptr<SerialLine>(new SerialLine(fd, false, path));
}

long SerialLine::read(std::span<std::uint8_t> buffer) {
    if (m_fd < 0)
        return -1;
    const ssize_t count = ::read(m_fd, buffer.data(), buffer.size());
    if (count < 0) {
        // A pty master reads EIO while nobody has the far end open.
        const bool nothing = errno == EAGAIN || errno == EINTR || (m_isPty && errno == EIO);
        return nothing ? 0 : -1;
    }
    if (count == 0 && !m_isPty)
        return -1; // a tty at end of file has hung up
    return static_cast<long>(count);
}

long SerialLine::write(std::span<const std::uint8_t> bytes) {
    if (m_fd < 0)
        return -1;
    const ssize_t count = ::write(m_fd, bytes.data(), bytes.size());
    if (count < 0)
        return (errno == EAGAIN || errno == EINTR) ? 0 : -1;
    return static_cast<long>(count);
}

void SerialLine::hangUp() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace qm530::simulator
