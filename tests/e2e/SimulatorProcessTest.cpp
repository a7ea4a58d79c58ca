/*
 * Runs the built simulator as a separate process and checks it from outside through its pty, its
 * table files, its log lines and its exit codes. Two tests talk to it over a SerialLink: the
 * settings map port 1 to the device path the simulator reports, the link is configured and opened,
 * and incoming bytes gather in a buffer that the checks poll. The other two start it with bad
 * input and look at the exit code and standard error. The temporary directory is shared, so files
 * written by one test are still there for the next.
 */
#include "SimulatorProcess.h"
#include "RecordingMessageBoxes.h"
#include "TestEnvironment.h"

#include "adapters/serial/SerialLink.h"
#include "adapters/settings/AppSettings.h"
#include "core/protocol/DeviceFrames.h"
#include "core/protocol/TransferImage.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <span>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// Gives an empty array when the file can't be opened, so a missing dump fails a contains() check
// instead of stopping the test here.
QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Appends every byte the link hands out to `received`, while `owner` lives.
void collectReceived(SerialLink& comm, QObject& owner, QByteArray& received) {
    // The lambda holds a reference, so the buffer must stay alive for as long as the link can
    // still deliver bytes.
    QObject::connect(&comm, &SerialLink::dataReceived, &owner,
                     [&received](std::span<const std::uint8_t> chunk) {
                         received.append(reinterpret_cast<const char*>(chunk.data()),
                                         static_cast<qsizetype>(chunk.size()));
                     });
}

} // namespace

// The simulator executable as a user runs it: its tables from and to a file,
// spoken to through the program's own serial port.
class SimulatorProcessTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void loadsServesAndDumpsItsTables() {
        const QString in = m_dir.filePath(u"in.txt"_s);
        const QString out = m_dir.filePath(u"out.txt"_s);
        QVERIFY(writeFile(in, "# Monday\n[B] Monday\n07:59 Melody 300 ON 1000\n"_ba));
        test::SimulatorProcess simulator;
        QVERIFY(simulator.start({u"--fast"_s, u"--load"_s, in, u"--dump"_s, out}));

        AppSettings settings(m_dir.filePath(u"settings.ini"_s));
        settings.setSerialDevicePath(1, simulator.devicePath());
        SerialLink comm(settings.serialDevicePathLookup());
        comm.configure(1, 19200);
        QObject owner;
        QByteArray received;
        collectReceived(comm, owner, received);
        QVERIFY(comm.open(&owner));

        comm.write(readRequest('B'));
        // The reply is three lead bytes, the image and one closing byte. Waiting for the full size
        // first also keeps the span below valid, since a later append could move the buffer.
        QTRY_COMPARE(received.size(), qsizetype(3 + kImageSize + 1));
        const auto image = std::span(reinterpret_cast<const std::uint8_t*>(received.constData()),
                                     static_cast<std::size_t>(received.size()))
                               .subspan(3, kImageSize);
        const auto events = eventsFromImage(image);
        QCOMPARE(events.size(), 1u);
        QCOMPARE(events[0].Time, std::string("           07:59"));
        QCOMPARE(events[0].Selection, std::string("300"));

        ImageBytes tuesday = emptyImage();
        // Slot 480 is minute 8 * 60, which the dump shows as 08:00.
        orSlotBits(tuesday, 480, SlotBits{0x3, 0x1, 12, true});
        // The next comparison takes the whole buffer, so the image reply has to go first.
        received.clear();
        comm.write(scheduleFrame('C', tuesday));
        QTRY_COMPARE(received, "\x54\x27\x43\xff"_ba);
        // The dump is read once, without polling, so the test counts on it being rewritten by the
        // time this line appears.
        QVERIFY(simulator.waitForLine(u"stored table C (Tuesday): 1 events"_s));
        QVERIFY(fileText(out).contains("[C] Tuesday\n08:00 Voice 12 - 0001\n"));
        QVERIFY(fileText(out).contains("[B] Monday\n07:59 Melody 300 ON 1000\n"));

        comm.close();
        // With the old dump gone, the text found after terminate() can only come from the dump at
        // exit.
        QVERIFY(QFile::remove(out));
        QCOMPARE(simulator.terminate(), 0);
        QVERIFY2(fileText(out).contains("[C] Tuesday\n08:00 Voice 12 - 0001\n"),
                 "the tables are dumped again on exit");
    }

    // With line time, a schedule frame takes 4.5 s to arrive: a port closed
    // after half a second cuts it off, and the device stores nothing.
    void aFrameCutOffByThePortClosingIsIncompleteOnTheDeviceSide() {
        test::SimulatorProcess simulator;
        QVERIFY(simulator.start(QStringList{}));
        AppSettings settings(m_dir.filePath(u"settings.ini"_s));
        settings.setSerialDevicePath(1, simulator.devicePath());
        QObject owner;
        {
            SerialLink comm(settings.serialDevicePathLookup());
            comm.configure(1, 19200);
            QVERIFY(comm.open(&owner));
            comm.write(scheduleFrame('C', emptyImage()));
            // At 19200 baud and 10 bits a byte, 500 ms carry about 960 of the frame's 8644 bytes.
            QTest::qWait(500);
            comm.close();
        }
        QVERIFY2(simulator.waitForLine(u"an incomplete frame of "_s),
                 qPrintable(simulator.lines().join(u'\n')));
        QVERIFY(!simulator.hasLine(u"stored table"_s));

        // The line works again for the next opener.
        SerialLink comm(settings.serialDevicePathLookup());
        comm.configure(1, 19200);
        QByteArray received;
        collectReceived(comm, owner, received);
        QVERIFY(comm.open(&owner));
        comm.write(readRequest('H'));
        QTRY_COMPARE(received.size(), qsizetype(10));
        QVERIFY(simulator.hasLine(u"sent the clock"_s));
    }

    void aBadTableFileStopsItWithTheLine() {
        const QString in = m_dir.filePath(u"bad.txt"_s);
        // Hour 25 on the third line is the bad row, hence the :3: expected in the error.
        QVERIFY(writeFile(in, "[B]\n07:59 Melody 300 ON 1000\n25:00 Voice 1 - 0000\n"_ba));
        QProcess process;
        process.start(QStringLiteral(QM530_SIMULATOR_PATH), {u"--load"_s, in});
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitCode(), 1);
        const QString error = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(error.contains(in + u":3:"_s), qPrintable(error));
        QVERIFY(process.readAllStandardOutput().isEmpty());
    }

    void aBadOptionShowsTheUsage() {
        QProcess process;
        process.start(QStringLiteral(QM530_SIMULATOR_PATH), {u"--baud"_s, u"300"_s});
        QVERIFY(process.waitForFinished(5000));
        // Distinct from the 1 that a bad table file gives.
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(process.readAllStandardError().contains("usage: qm530-simulator"));
    }
};

} // namespace qm530

QM530_TEST_MAIN(qm530::SimulatorProcessTest)
#include "SimulatorProcessTest.moc"
