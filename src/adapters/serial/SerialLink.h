#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>

namespace qm530 {

// The program's serial port. One device dialog owns one SerialLink for its lifetime:
// configure and Open when it initialises, Close when it goes away.
//
// Received bytes reach the owner synchronously on the user-interface thread, as
// dataReceived() with a chunk of at most kChunkSize bytes. Qt's port notifier
// runs on the UI thread, so no reader thread and no locks are needed.
class SerialLink final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SerialLink)

public:
    static constexpr std::size_t kChunkSize = 2048;
    static constexpr int kBitsPerByte = 10; // start, 8 data, stop
    // How long a pty's far end may take to read what was written, under load.
    static constexpr int kPtyReadMargin = 250;

    // The system path of a port number (port 1 is "COM1", 5 and above
    // "\\.\TELNET"); the program takes it from its settings.
    using DevicePathLookup = std::function<QString(int portNumber)>;
    explicit SerialLink(DevicePathLookup devicePathOf, QObject* parent = nullptr);
    ~SerialLink() override;

    // The port number and the line speed; the port always opens 8N1, as the
    // device needs.
    void configure(std::uint8_t portNumber, std::uint32_t speed);
    // Opens the configured port for the owner; does nothing when already open
    // (the first owner stays). dataReceived() is emitted only while the owner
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
    std::uint32_t speed() const { return m_speed; }
    // "COM1" .. "COM4", or "\\.\TELNET" for 5 and above.
    QString deviceName() const;
    // The system path the device name stands for.
    QString devicePath() const;
    // Why the last Open failed, for the user (empty after a successful open).
    QString failureReason() const { return m_failureReason; }

Q_SIGNALS:
    // One received chunk, every byte of it (zero bytes included). Connect
    // directly: the bytes are valid only while the signal is being handled.
    void dataReceived(std::span<const std::uint8_t> chunk);
    // The port was closed because the line went away (hang-up, device removed).
    void lineLost();

private:
    qint64 lineMillisecondsOf(qint64 bytes) const;
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    void closeAfterLineLoss();

    DevicePathLookup m_devicePathOf;
    QSerialPort* m_port = nullptr;
    QPointer<QObject> m_owner;
    std::uint8_t m_portNumber = 1;
    std::uint32_t m_speed = 19200;
    QString m_failureReason;
    QDeadlineTimer m_lineFreeAt{0}; // when the last block has left the line
    bool m_lineLost = false;
    bool m_delivering = false;
};

} // namespace qm530
