#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace qm530 {

// The program's serial port. One device dialog owns one SerialLink for its lifetime:
// configure and Open when it initialises, Close when it goes away.
//
// Received bytes reach the owner synchronously on the user-interface thread:
// for every chunk of at most kChunkSize bytes SerialLink fills its receive buffer
// (the chunk followed by a zero byte) and emits commData(); the owner reads the
// chunk with received() while it handles the signal. Qt's port notifier runs on
// the UI thread, so no reader thread and no locks are needed.
class SerialLink final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SerialLink)

public:
    static constexpr int kWmUser = 0x400;
    static constexpr std::size_t kChunkSize = 2048;
    static constexpr int kBitsPerByte = 10; // start, 8 data, stop

    // The system path of a port number (port 1 is "COM1", 5 and above
    // "\\.\TELNET"); the program takes it from its settings.
    using DevicePathLookup = std::function<QString(int portNumber)>;
    explicit SerialLink(DevicePathLookup devicePathOf, QObject* parent = nullptr);
    ~SerialLink() override;

    // Stores the settings and fixes the notification number. Data bits, stop
    // bits and parity are kept as given (the platform codes), but the port is
    // always opened 8N1 as the device needs.
    void configure(std::uint8_t portNumber, std::uint32_t speed, std::uint8_t dataBits,
                   std::uint8_t stopBits, std::uint8_t parity);
    // Opens the configured port for the owner; does nothing when already open
    // (the first owner stays). commData() is emitted only while the owner
    // lives. On failure failureReason() says why.
    bool open(QObject* owner);
    // Clears both directions, drops DTR and closes; nothing when closed.
    void close();
    // Hands the whole block to the port at once and returns without waiting.
    // Always reports success; a closed port swallows the block.
    bool write(std::span<const std::uint8_t> bytes);
    // Waits (at most msecs) until everything written so far has left the port,
    // including the driver's output queue. False on time-out or a closed port.
    bool waitUntilWritten(int msecs);
    // Takes up to maximum bytes that have already been received.
    std::size_t read(std::span<std::uint8_t> buffer);

    bool isOpen() const;
    int notificationNumber() const { return m_notificationNumber; }
    std::uint8_t portNumber() const { return m_portNumber; }
    std::uint32_t speed() const { return m_speed; }
    std::uint8_t dataBits() const { return m_dataBits; }
    std::uint8_t stopBits() const { return m_stopBits; }
    std::uint8_t parity() const { return m_parity; }
    // "COM1" .. "COM4", or "\\.\TELNET" for 5 and above.
    QString deviceName() const;
    // The system path the device name stands for.
    QString devicePath() const;
    // Why the last Open failed, for the user (empty after a successful open).
    QString failureReason() const { return m_failureReason; }

    // The chunk being delivered; valid while commData() is being handled.
    std::span<const std::uint8_t> received() const {
        return std::span<const std::uint8_t>(m_receive.data(), m_receiveLength);
    }
    // The receive buffer itself: the chunk followed by a zero byte.
    const std::uint8_t* receiveBuffer() const { return m_receive.data(); }
    std::size_t receiveLength() const { return m_receiveLength; }

Q_SIGNALS:
    // One received chunk is in the receive buffer (the notification of
    // notificationNumber()). Connect directly: the buffer is reused afterwards.
    void commData();
    // The port was closed because the line went away (hang-up, device removed).
    void lineLost();

private:
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    void deliver(std::size_t length);
    void closeAfterLineLoss();

    DevicePathLookup m_devicePathOf;
    QSerialPort* m_port = nullptr;
    QPointer<QObject> m_owner;
    std::array<std::uint8_t, kChunkSize + 1> m_receive{};
    std::size_t m_receiveLength = 0;
    std::uint8_t m_portNumber = 1;
    std::uint32_t m_speed = 19200;
    std::uint8_t m_dataBits = 8;
    std::uint8_t m_stopBits = 0;
    std::uint8_t m_parity = 0;
    int m_notificationNumber = kWmUser + 1;
    QString m_failureReason;
    QDeadlineTimer m_lineFreeAt{0}; // when the last block has left the line
    bool m_lineLost = false;
    bool m_delivering = false;
};

} // namespace qm530
