// The serial port choice on the offscreen platform, with the port list given
// by the test (the machine's own scan may find nothing).
#include "gui/port/PortDialog.h"

#include "adapters/settings/AppSettings.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "PtyPair.h"
#include "TestEnvironment.h"

using namespace Qt::Literals::StringLiterals;
using namespace qm530;

namespace {

// Character devices that exist everywhere stand in for the ports a scan found.
const std::vector<PortCandidate> kScanned{
    {"/dev/zero", "16550A", false},
    {"/dev/full", "FT232R USB UART", true},
    {"/dev/random", "", false},
};

// Returns the rows from top to bottom, with the "Other" entry included as the last.
QStringList rowTexts(const PortDialog& dialog) {
    QStringList texts;
    for (int row = 0; row < dialog.portList()->count(); ++row)
        texts.append(dialog.portList()->item(row)->text());
    return texts;
}

// Selecting the last row comes first because it enables the path field; a disabled field takes no
// keys. The path is then typed key by key, as a user would enter it. An empty path just leaves the
// field cleared.
void chooseOther(PortDialog& dialog, const QString& path) {
    dialog.portList()->setCurrentRow(dialog.portList()->count() - 1);
    dialog.otherPath()->clear();
    QTest::keyClicks(dialog.otherPath(), path);
}

// Most checks build the dialog directly with a given port list and never show it. The last one
// goes through chooseCom1(), which runs the dialog modally and stores the choice.
class PortDialogTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsUsbAdaptersFirstThenOther() {
        PortDialog dialog(kScanned, u"/dev/random"_s, std::nullopt);
        // The scan order was zero, full, random. The USB adapter comes first, the others follow by
        // path, and a port without a description shows its path alone.
        QCOMPARE(rowTexts(dialog),
                 (QStringList{u"/dev/full \u2014 FT232R USB UART"_s, u"/dev/random"_s,
                              u"/dev/zero \u2014 16550A"_s, u"Other\u2026"_s}));
        // The kept port is preselected; the path field is for "Other..." only.
        QCOMPARE(dialog.portList()->currentRow(), 1);
        QCOMPARE(dialog.chosenPath(), u"/dev/random"_s);
        QVERIFY(!dialog.otherPath()->isEnabled());
        QVERIFY(dialog.okButton()->isEnabled());
        // isHidden() is used because the dialog is not shown: isVisible() would be false for any
        // child, whether hidden on purpose or not.
        QVERIFY(dialog.hint()->isHidden());
        QVERIFY(dialog.overrideNotice()->isHidden());

        dialog.portList()->setCurrentRow(0);
        // The path comes back without the description that the row shows.
        QCOMPARE(dialog.chosenPath(), u"/dev/full"_s);
    }

    void keptPathOutsideTheListOpensAsOther() {
        PortDialog dialog({}, u"/dev/ttyUSB7"_s, std::nullopt);
        QCOMPARE(rowTexts(dialog), QStringList{u"Other\u2026"_s});
        QVERIFY(dialog.otherPath()->isEnabled());
        QCOMPARE(dialog.otherPath()->text(), u"/dev/ttyUSB7"_s);
        QCOMPARE(dialog.chosenPath(), u"/dev/ttyUSB7"_s);
        QVERIFY2(dialog.hint()->text().contains(u"/dev/ttyUSB7 does not exist"_s),
                 qPrintable(dialog.hint()->text()));
    }

    void otherTakesAnyPathAndHintsAtWhatIsWrong() {
        QTemporaryDir dir;
        const QString plainFile = dir.filePath(u"not a port"_s);
        QFile file(plainFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A pseudo terminal is a terminal device that needs no hardware, so it serves as the path
        // that must raise no hint.
        test::PtyPair pty;
        QVERIFY(pty.isValid());

        PortDialog dialog(kScanned, u"/dev/zero"_s, std::nullopt);
        struct Case {
            QString path;
            QString hint; // empty: no hint
        };
        const Case cases[] = {
            {pty.slavePath(), {}},
            {plainFile, u"is not a serial device"_s},
            {u"/dev/ttyUSB9"_s, u"does not exist"_s},
            // A device node the scan did not find, as /dev/ttyS0 on a PC without one.
            {u"/dev/null"_s, u"finds no serial port behind it"_s},
            {u"  %1 "_s.arg(pty.slavePath()), {}},
        };
        // One dialog serves all cases, so a hint must also disappear again: the last case follows
        // one with a hint and expects none.
        for (const Case& c : cases) {
            chooseOther(dialog, c.path);
            QCOMPARE(dialog.chosenPath(), c.path.trimmed());
            // A hint only informs. Even a missing device can be accepted, and it is the empty path
            // below that disables OK.
            QVERIFY(dialog.okButton()->isEnabled());
            QCOMPARE(dialog.hint()->isHidden(), c.hint.isEmpty());
            // Any text contains an empty string, so for cases without a hint the check that counts
            // is the one above.
            QVERIFY2(dialog.hint()->text().contains(c.hint), qPrintable(dialog.hint()->text()));
        }
        chooseOther(dialog, {});
        QVERIFY(!dialog.okButton()->isEnabled());
    }

    void saysWhenTheEnvironmentOverridesTheChoice() {
        PortDialog dialog(kScanned, u"/dev/zero"_s,
                          AppSettings::SerialDeviceOverride{u"QM530_COM1"_s, u"/dev/pts/4"_s});
        QVERIFY(!dialog.overrideNotice()->isHidden());
        QVERIFY(dialog.overrideNotice()->text().contains(u"QM530_COM1"_s));
        QVERIFY(dialog.overrideNotice()->text().contains(u"/dev/pts/4"_s));
    }

    void chosenPortIsKeptInTheSettings() {
        QTemporaryDir dir;
        AppSettings settings(dir.filePath(u"QM530.conf"_s));
        test::PtyPair pty;
        QVERIFY(pty.isValid());
        // A value inherited from the environment would win over the setting and spoil the
        // comparison of serialDevicePath() below.
        qunsetenv("QM530_COM1");

        // chooseCom1() blocks until the dialog closes, so the answer is queued beforehand and runs
        // inside the dialog's own event loop.
        QTimer::singleShot(0, [&pty] {
            auto* dialog = qobject_cast<PortDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            chooseOther(*dialog, pty.slavePath());
            dialog->okButton()->click();
        });
        QVERIFY(PortDialog::chooseCom1(settings, nullptr));
        QCOMPARE(settings.storedSerialDevicePath(1), pty.slavePath());
        // A second settings object on the same file sees the choice as well, so it is not held in
        // the first object alone.
        QCOMPARE(AppSettings(dir.filePath(u"QM530.conf"_s)).serialDevicePath(1), pty.slavePath());

        // Cancel keeps what was there; the variable still wins over the setting.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QVERIFY(!PortDialog::chooseCom1(settings, nullptr));
        // From here the stored path and the path in use differ: the variable changes the latter
        // and leaves the former alone.
        qputenv("QM530_COM1", "/dev/pts/99");
        QCOMPARE(settings.storedSerialDevicePath(1), pty.slavePath());
        QCOMPARE(settings.serialDevicePath(1), u"/dev/pts/99"_s);
        QCOMPARE(settings.serialDeviceOverride(1)->variable, u"QM530_COM1"_s);
        // The environment belongs to the whole process, so the variable is removed before anything
        // else reads it.
        qunsetenv("QM530_COM1");
    }
};

} // namespace

QM530_TEST_MAIN(PortDialogTest)
#include "PortDialogTest.moc"
