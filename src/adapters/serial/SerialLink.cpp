#include "adapters/serial/SerialLink.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// Why an open failed, in words a user can act on. The serial devices belong to
// the group dialout; a lock held by another program looks like a permission
// error to Qt, so tell the two apart by what the file system allows us.
QString openFailureReason(const QSerialPort& port, const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return u"%1 does not exist."_s.arg(path);
    if (port.error() == QSerialPort::PermissionError) {
        if (info.isReadable() && info.isWritable())
            return u"%1 is in use by another program."_s.arg(path);
        return u"No permission to open %1: add your user to the group dialout "
               u"(sudo usermod -aG dialout $USER) and log in again."_s.arg(path);
    }
    return u"%1: %2"_s.arg(path, port.errorString());
}

// Bytes still in the driver's output queue; 0 where the driver cannot tell.
int driverOutputQueue(const QSerialPort& port) {
    int queued = 0;
    if (::ioctl(port.handle(), TIOCOUTQ, &queued) != 0)
        return 0;
    return queued;
}

// Bytes the driver has received that Qt has not fetched yet.
int driverInputQueue(const QSerialPort& port) {
    int queued = 0;
    if (::ioctl(port.handle(), FIONREAD, &queued) != 0)
        return 0;
    return queued;
}

// A pseudo-terminal has no line: what its peer has not read yet is still in the
// kernel, and clearing the output would drop it.
bool isPseudoTerminal(const QSerialPort& port) {
    struct stat status {};
    if (::fstat(port.handle(), &status) != 0 || !S_ISCHR(status.st_mode))
        return false;
    constexpr unsigned kFirstPtySlaveMajor = 136, kLastPtySlaveMajor = 143;
    const unsigned majorNumber = major(status.st_rdev);
    return majorNumber >= kFirstPtySlaveMajor && majorNumber <= kLastPtySlaveMajor;
}

} // namespace

SerialLink::SerialLink(DevicePathLookup devicePathOf, QObject* parent)
    : QObject(parent)
    , m_devicePathOf(std::move(devicePathOf))
    , m_port(new QSerialPort(this)) {
    connect(m_port, &QSerialPort::readyRead, this, &SerialLink::onReadyRead);
    connect(m_port, &QSerialPort::errorOccurred, this, &SerialLink::onError);
}

SerialLink::~SerialLink() {
    close();
}

void SerialLink::configure(std::uint8_t portNumber, std::uint32_t speed) {
    m_portNumber = portNumber;
    m_speed = speed;
}

QString SerialLink::deviceName() const {
    if (m_portNumber >= 5)
        return u"\\\\.\\TELNET"_s;
    return u"COM%1"_s.arg(m_portNumber);
}

QString SerialLink::devicePath() const {
    return m_devicePathOf(m_portNumber >= 5 ? 5 : m_portNumber);
}

bool SerialLink::isOpen() const {
    return m_port->isOpen();
}

bool SerialLink::open(QObject* owner) {
    if (isOpen())
        return true;
    const QString path = devicePath();
    m_failureReason.clear();
    m_lineLost = false;
    m_port->setPortName(path);
    m_port->setBaudRate(static_cast<qint32>(m_speed));
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    // open() applies the line settings and fails when the port refuses them.
    if (!m_port->open(QIODevice::ReadWrite)) {
        m_failureReason = openFailureReason(*m_port, path);
        return false;
    }
    // A pty has no modem lines: Qt reports UnsupportedOperationError, which
    // onError ignores.
    m_port->setDataTerminalReady(true);
    m_port->setRequestToSend(true);
    // Qt does not flush stale input on open.
    m_port->clear(QSerialPort::AllDirections);
    m_owner = owner;
    return true;
}

void SerialLink::close() {
    if (!isOpen())
        return;
    m_port->setDataTerminalReady(false);
    m_port->clear(isPseudoTerminal(*m_port) ? QSerialPort::Input : QSerialPort::AllDirections);
    m_port->close();
    m_owner.clear();
}

qint64 SerialLink::lineMillisecondsOf(qint64 bytes) const {
    const qint64 speed = std::max<qint64>(m_speed, 1);
    return (bytes * kBitsPerByte * 1000 + speed - 1) / speed;
}

bool SerialLink::write(std::span<const std::uint8_t> bytes) {
    if (isOpen() && !bytes.empty()) {
        m_port->write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qint64>(bytes.size()));
        // To the driver now, as far as it takes it without blocking; Qt's write
        // notifier sends any rest.
        m_port->flush();
        // The block cannot have left the line before its last bit did; it
        // queues behind a block still on its way.
        const QDeadlineTimer from =
            m_lineFreeAt.hasExpired() ? QDeadlineTimer::current(Qt::PreciseTimer) : m_lineFreeAt;
        m_lineFreeAt = from + lineMillisecondsOf(static_cast<qint64>(bytes.size()));
    }
    return true;
}

bool SerialLink::waitUntilWritten(int msecs) {
    const QDeadlineTimer deadline(msecs);
    while (isOpen() && m_port->bytesToWrite() > 0) {
        if (!m_port->waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            break;
    }
    if (!isOpen() || m_port->bytesToWrite() > 0)
        return false;
    // The bytes must be on the line, not only in the driver, before a clear.
    while (driverOutputQueue(*m_port) > 0) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    // A pty's far end (a bridge to a line, or a device simulator) shows no
    // queue: it takes the bytes whenever it next reads, and they travel the
    // line from then on. Give it time to read before the line counts as free.
    QDeadlineTimer lineFree = m_lineFreeAt;
    if (isPseudoTerminal(*m_port))
        lineFree += kPtyReadMargin;
    // The driver's queue does not count the bytes still in the UART.
    const qint64 untilFree = std::min(lineFree.remainingTime(), deadline.remainingTime());
    if (untilFree > 0)
        QThread::msleep(static_cast<unsigned long>(untilFree));
    return lineFree.hasExpired();
}

std::size_t SerialLink::read(std::span<std::uint8_t> buffer) {
    if (!isOpen() || buffer.empty())
        return 0;
    // Take what the driver holds as well, not only what Qt fetched at its last
    // notification, so that chunks come full while data keeps arriving.
    if (m_port->bytesAvailable() < static_cast<qint64>(buffer.size()) &&
        driverInputQueue(*m_port) > 0)
        m_port->waitForReadyRead(0);
    if (!isOpen())
        return 0;
    const qint64 count =
        m_port->read(reinterpret_cast<char*>(buffer.data()), static_cast<qint64>(buffer.size()));
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

void SerialLink::onReadyRead() {
    // The owner may write (or even close) while it handles a chunk; a nested
    // readyRead is picked up by the loop below.
    if (m_delivering)
        return;
    m_delivering = true;
    std::array<std::uint8_t, kChunkSize> chunk{};
    while (isOpen()) {
        const std::size_t count = read(chunk);
        if (count == 0)
            break;
        if (m_owner)
            Q_EMIT dataReceived(std::span<const std::uint8_t>(chunk.data(), count));
    }
    m_delivering = false;
}

void SerialLink::onError(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (m_lineLost || !isOpen())
        return;
    // Qt 6.4 repeats ReadError for as long as a hung-up port stays open. Close
    // once, outside Qt's own read handling (which still uses its buffer).
    m_lineLost = true;
    QMetaObject::invokeMethod(this, &SerialLink::closeAfterLineLoss, Qt::QueuedConnection);
}

void SerialLink::closeAfterLineLoss() {
    if (!isOpen())
        return;
    m_port->clearError();
    m_port->close();
    m_owner.clear();
    Q_EMIT lineLost();
}

} // namespace qm530
