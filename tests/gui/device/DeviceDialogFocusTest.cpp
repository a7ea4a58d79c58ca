// Each device dialog as the window opens it: the keys are on its first field,
// which shows it, and when it closes they are the list's again.
#include "MainWindowHarness.h"
#include "TestEnvironment.h"
#include "gui/device/DownloadDialog.h"
#include "gui/device/TimeSettingDialog.h"
#include "gui/device/UploadDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/schedule/ScheduleView.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// Travels through the test data as an int and is cast back for the switch.
enum class Command { Download, Upload, TimeSetting };

// The field each dialog opens on, and the widget the keys may move to.
struct DialogFields {
    // Both stay null for a modal widget that is none of the three dialogs. The test then skips the
    // focus steps and still closes the widget, and the checks at the end fail.
    QWidget* first = nullptr;
    QWidget* other = nullptr;
};

DialogFields fieldsOf(QWidget* modal) {
    if (auto* download = qobject_cast<DownloadDialog*>(modal))
        return {download->box(DeviceBox::Monday), download->cancelButton()};
    if (auto* upload = qobject_cast<UploadDialog*>(modal))
        return {upload->box(DeviceBox::Monday), upload->cancelButton()};
    if (auto* clock = qobject_cast<TimeSettingDialog*>(modal))
        return {clock->weekdayList(), clock->cancelButton()};
    return {};
}

} // namespace

class TestDeviceDialogFocus final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOnItsFirstFieldAndGivesTheKeysBackToTheList_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("dialogClass");
        QTest::newRow("Download") << int(Command::Download) << u"qm530::DownloadDialog"_s;
        QTest::newRow("Upload") << int(Command::Upload) << u"qm530::UploadDialog"_s;
        QTest::newRow("Time setting") << int(Command::TimeSetting) << u"qm530::TimeSettingDialog"_s;
    }

    void opensOnItsFirstFieldAndGivesTheKeysBackToTheList() {
        QFETCH(int, command);
        QFETCH(QString, dialogClass);
        test::MainWindowHarness window;
        // No port: the dialog says so and stays open, which is all this needs.
        window.settings().setSerialDevicePath(1, u"/nonexistent/qm530-port"_s);
        // Without an active window QApplication::focusWidget() is null, and the focus checks would
        // fail whatever the dialog does.
        QVERIFY(QTest::qWaitForWindowActive(&window.mainWindow()));
        window.view().setFocus(Qt::OtherFocusReason);

        // Results are only recorded while the dialog is open and are checked after it has closed.
        // A QVERIFY in the lambda would return from the lambda alone and leave the dialog blocking
        // the test. Capturing these locals by reference works because the command below returns
        // only once the dialog has closed.
        QString opened;
        bool firstHadTheKeys = false;
        bool focusShowed = false;
        QTimer::singleShot(0, &window.mainWindow(), [&] {
            QWidget* modal = nullptr;
            // The inner assignment is meant: the wait ends at the first modal widget that appears
            // and leaves it in modal.
            if (QTest::qWaitFor([&] { return (modal = QApplication::activeModalWidget()); })) {
                opened = QString::fromLatin1(modal->metaObject()->className());
                const DialogFields fields = fieldsOf(modal);
                if (fields.first) {
                    firstHadTheKeys = QTest::qWaitFor(
                        [&] { return QApplication::focusWidget() == fields.first; }, 2000);
                    // The same field is drawn with the focus and again after the focus moved to
                    // the other widget. Equal pictures mean that a user could not see where the
                    // keys are.
                    const QImage focused = fields.first->grab().toImage();
                    fields.other->setFocus(Qt::OtherFocusReason);
                    const QImage unfocused = fields.first->grab().toImage();
                    focusShowed = focused != unfocused;
                }
                // Cancel with nothing ticked or sent closes each of them at once.
                QMetaObject::invokeMethod(modal, "reject");
            }
        });
        DeviceCommands& device = window.commands().device();
        switch (Command(command)) {
        case Command::Download:
            device.download();
            break;
        case Command::Upload:
            device.upload();
            break;
        case Command::TimeSetting:
            device.timeSetting();
            break;
        }

        QCOMPARE(opened, dialogClass);
        QVERIFY(firstHadTheKeys);
        QVERIFY2(focusShowed, "the first field looks the same with and without the keys");
        QVERIFY(!QApplication::activeModalWidget());
        // The focus may return only after further events have run, so this check waits for it.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&window.view()));
    }
};

} // namespace qm530

QM530_TEST_MAIN(qm530::TestDeviceDialogFocus)
#include "DeviceDialogFocusTest.moc"
