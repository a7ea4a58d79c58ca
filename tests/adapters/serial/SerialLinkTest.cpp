/*
 * Runs SerialLink against a pseudo-terminal instead of a real port. Before each test, init creates
 * a new pty and points the setting for port 1 at its slave end; openComm then builds a link for
 * that port, and the test plays the device at the other end. Incoming data reaches the test
 * through the dataReceived signal, mostly by way of ChunkRecorder. SerialLink handles its input in
 * the event loop, so tests wait with the QTRY macros where it should work and spin without the
 * loop where it must not read yet.
 */
#include "PtyPair.h"

#include "TestEnvironment.h"
#include "adapters/serial/SerialLink.h"
#include "adapters/settings/AppSettings.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// Collects every chunk the way a dialog does: while the signal is handled.
struct ChunkRecorder {
    // The connection hangs on the context member, so it ends with the recorder and the captured
    // this is not used afterwards. The bytes are copied because the span only refers to the
    // sender's buffer.
    explicit ChunkRecorder(SerialLink& comm) {
        QObject::connect(&comm, &SerialLink::dataReceived, &context,
                         [this](std::span<const std::uint8_t> chunk) {
                             chunks.emplace_back(reinterpret_cast<const char*>(chunk.data()),
                                                 static_cast<qsizetype>(chunk.size()));
                         });
    }
    // Tests wait on this sum because the same bytes may arrive in one chunk or in several.
    qsizetype total() const {
        qsizetype sum = 0;
        for (const QByteArray& chunk : chunks)
            sum += chunk.size();
        return sum;
    }
    QObject context;
    std::vector<QByteArray> chunks;
};

// Runs from 0x20 to 0x6F and starts over every 80 bytes, so it holds no control characters. Since
// 2048 is no multiple of 80, swapped chunks of that size would show up in a comparison.
QByteArray pattern(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(0x20 + i % 0x50);
    return bytes;
}

} // namespace

class SerialLinkTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<test::PtyPair> m_pty;
    QObject m_owner;

    // Returns the link configured but still closed. Tests call open themselves, as some expect it
    // to fail and one never opens the port.
    std::unique_ptr<SerialLink> openComm() {
        auto comm = std::make_unique<SerialLink>(m_settings->serialDevicePathLookup());
        comm->configure(1, 19200);
        return comm;
    }

    // Spins (without the event loop) until the slave's queue holds count bytes.
    bool waitUntilSlaveHolds(int count) {
        // Running the event loop here would let SerialLink empty the queue while it is being
        // watched. The count is read once more at the end, to tell success from a timeout.
        const QDeadlineTimer deadline(5000);
        while (m_pty->slaveReadable() < count && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        return m_pty->slaveReadable() >= count;
    }

private Q_SLOTS:
    void init() {
        m_settings = std::make_unique<AppSettings>(m_dir.filePath(u"settings.ini"_s));
        m_pty = std::make_unique<test::PtyPair>();
        QVERIFY(m_pty->isValid());
        // Set anew each time, because all tests share one settings path and some point port 1
        // elsewhere. The variables go too, as QM530_COM1 takes precedence over the setting.
        m_settings->setSerialDevicePath(1, m_pty->slavePath());
        qunsetenv("QM530_COM1");
        qunsetenv("QM530_TELNET");
    }

    void portNumberNamesTheDevice_data() {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("setting");
        QTest::newRow("COM1") << 1 << u"COM1"_s << u"/dev/ttyUSB0"_s;
        QTest::newRow("COM4") << 4 << u"COM4"_s << u"/dev/ttyUSB4"_s;
        // Ports 5 and 7 both yield the TELNET name, while the path still comes from the setting of
        // the port number given. Nothing is opened, so the devices need not exist.
        QTest::newRow("TELNET at 5") << 5 << u"\\\\.\\TELNET"_s << u"/dev/telnet"_s;
        QTest::newRow("TELNET at 7") << 7 << u"\\\\.\\TELNET"_s << u"/dev/telnet"_s;
    }
    void portNumberNamesTheDevice() {
        QFETCH(int, port);
        QFETCH(QString, deviceName);
        QFETCH(QString, setting);
        m_settings->setSerialDevicePath(port, setting);
        SerialLink comm(m_settings->serialDevicePathLookup());
        comm.configure(static_cast<std::uint8_t>(port), 9600);
        QCOMPARE(comm.deviceName(), deviceName);
        QCOMPARE(comm.devicePath(), setting);
        QCOMPARE(comm.speed(), 9600u);
    }

    void environmentOverridesTheDevicePath() {
        m_settings->setSerialDevicePath(1, u"/dev/ttyS0"_s);
        qputenv("QM530_COM1", m_pty->slavePath().toLocal8Bit());
        auto comm = openComm();
        QCOMPARE(comm->devicePath(), m_pty->slavePath());
        // Opening succeeds on the pty although the setting names another device, so the variable's
        // path is the one really used.
        QVERIFY(comm->open(&m_owner));
    }

    void writeHandsTheWholeBlockOver() {
        auto comm = openComm();
        QVERIFY(comm->open(&m_owner));
        const QByteArray frame = pattern(8644);
        QVERIFY(comm->write(std::span(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                      static_cast<std::size_t>(frame.size()))));
        QByteArray received;
        // The condition has a side effect on purpose: each try appends what has arrived, and
        // between tries the event loop runs so that SerialLink can send the rest.
        QTRY_COMPARE((received += m_pty->readFromSlave(0)).size(), frame.size());
        QCOMPARE(received, frame);
    }

    void waitUntilWrittenLetsTheBytesLeaveBeforeAClose() {
        auto comm = openComm();
        QVERIFY(comm->open(&m_owner));
        const std::uint8_t frame[] = {0x54, 0x24, 0x41, 0x22, 0x33, 0x45, 0x29, 0x35, 0x49, 0xFF};
        QVERIFY(comm->write(frame));
        // No event loop runs between write and close, so this call alone has to get the bytes out.
        // They are read back only after the port is closed.
        QVERIFY(comm->waitUntilWritten(2000));
        comm->close();
        QCOMPARE(m_pty->readExactly(10, 5000),
                 QByteArray(reinterpret_cast<const char*>(frame), 10));
    }

    void writeOnAClosedPortGoesNowhere() {
        auto comm = openComm();
        const std::uint8_t bytes[] = {0x54, 0x21, 0x48, 0xFF};
        // A true from write therefore does not prove that anything was sent; on a closed port only
        // waitUntilWritten reports false.
        QVERIFY(comm->write(bytes));
        QVERIFY(!comm->waitUntilWritten(100));
        QVERIFY(m_pty->readFromSlave(0).isEmpty());
    }

    void staleInputIsClearedOnOpen() {
        QVERIFY(m_pty->writeToSlave("stale"_ba));
        // The old bytes must be in the queue before the port opens, or they could arrive after the
        // clearing and count as new input.
        QTRY_COMPARE(m_pty->slaveReadable(), 5);
        auto comm = openComm();
        ChunkRecorder recorder(*comm);
        QVERIFY(comm->open(&m_owner));
        QVERIFY(m_pty->writeToSlave("\x54\x27\x42\xff"_ba));
        QTRY_COMPARE(recorder.total(), 4);
        QCOMPARE(recorder.chunks.front(), "\x54\x27\x42\xff"_ba);
    }

    // 5000 bytes that arrive at once come as 2048, 2048, 904. A pty's line
    // discipline holds at most 4095 bytes, so the test lets the kernel move
    // each part across before SerialLink looks (waiting on the queue, never on time).
    void deliversAtMost2048BytesAtATime() {
        auto comm = openComm();
        ChunkRecorder recorder(*comm);
        const QByteArray data = pattern(5000);
        bool waitedForTheRest = false;
        connect(comm.get(), &SerialLink::dataReceived, &m_owner, [&] {
            // Waits in the handler for the 905 bytes beyond the first 4095. Without them the
            // second chunk could end at byte 4095, giving 2048, 2047 and 905. The recorder
            // connected earlier, so it already has this chunk.
            if (!waitedForTheRest)
                waitedForTheRest = waitUntilSlaveHolds(data.size() - 4095);
        });
        QVERIFY(comm->open(&m_owner));
        QVERIFY(m_pty->writeToSlave(data));
        QVERIFY(waitUntilSlaveHolds(4095));
        QTRY_COMPARE(recorder.total(), data.size());
        QVERIFY(waitedForTheRest);
        std::vector<qsizetype> sizes;
        for (const QByteArray& chunk : recorder.chunks)
            sizes.push_back(chunk.size());
        QCOMPARE(sizes, (std::vector<qsizetype>{2048, 2048, 904}));
        QCOMPARE(recorder.chunks[0] + recorder.chunks[1] + recorder.chunks[2], data);
    }

    // The chunk carries its length: a zero byte is data like any other, and
    // neither ends the chunk nor is added after it.
    void aZeroByteIsDeliveredLikeAnyOther() {
        auto comm = openComm();
        ChunkRecorder recorder(*comm);
        QVERIFY(comm->open(&m_owner));
        // The length is given explicitly because a constructor without it would stop at the first
        // zero byte and keep only two bytes.
        const QByteArray data("\x54\x21\x00\x48\x00\xff", 6);
        QVERIFY(m_pty->writeToSlave(data));
        QTRY_COMPARE(recorder.total(), data.size());
        QByteArray joined;
        for (const QByteArray& chunk : recorder.chunks)
            joined += chunk;
        QCOMPARE(joined, data);
    }

    void aPortHeldElsewhereFailsToOpen() {
        auto first = openComm();
        auto second = openComm();
        QVERIFY(first->open(&m_owner));
        QVERIFY(!second->open(&m_owner));
        QVERIFY(!second->isOpen());
        QVERIFY2(second->failureReason().contains(u"in use"_s),
                 qPrintable(second->failureReason()));
        // Closing the link that failed must not disturb the one holding the port, and the same
        // object must be able to open once the port is free.
        second->close(); // nothing to close
        QVERIFY(first->isOpen());
        first->close();
        QVERIFY(second->open(&m_owner));
    }

    void aMissingDeviceFailsWithItsReason() {
        m_settings->setSerialDevicePath(1, m_dir.filePath(u"no-such-tty"_s));
        auto comm = openComm();
        QVERIFY(!comm->open(&m_owner));
        QVERIFY2(comm->failureReason().contains(u"does not exist"_s),
                 qPrintable(comm->failureReason()));
    }

    void hangUpDuringAReadClosesThePortOnce() {
        auto comm = openComm();
        ChunkRecorder recorder(*comm);
        QSignalSpy lost(comm.get(), &SerialLink::lineLost);
        QVERIFY(comm->open(&m_owner));
        QVERIFY(m_pty->writeToSlave(pattern(100)));
        // The data has to be delivered before the hang-up, so that the later total of 100 shows
        // that nothing was added.
        QTRY_COMPARE(recorder.total(), 100);
        m_pty->closeMaster();
        QTRY_VERIFY(!comm->isOpen());
        QCOMPARE(lost.count(), 1);
        // Closed for good: the event loop is quiet again and nothing more arrives.
        QTest::qWait(0);
        QCOMPARE(lost.count(), 1);
        QCOMPARE(recorder.total(), 100);
        comm->close();
        QVERIFY(!comm->isOpen());
    }

    void ownerMayCloseWhileHandlingAChunk() {
        auto comm = openComm();
        int handled = 0;
        connect(comm.get(), &SerialLink::dataReceived, &m_owner, [&] {
            ++handled;
            comm->close();
        });
        QVERIFY(comm->open(&m_owner));
        // 3000 bytes are more than one chunk of 2048, so 952 are left when the handler closes the
        // port. They must not be delivered any more.
        QVERIFY(m_pty->writeToSlave(pattern(3000)));
        QTRY_VERIFY(!comm->isOpen());
        QCOMPARE(handled, 1);
    }

    // Qt Test calls this after failed tests too. The links are locals of the tests, so they are
    // gone before the pty and the settings.
    void cleanup() {
        m_pty.reset();
        m_settings.reset();
    }
};

} // namespace qm530

QM530_TEST_MAIN(qm530::SerialLinkTest)
#include "SerialLinkTest.moc"
