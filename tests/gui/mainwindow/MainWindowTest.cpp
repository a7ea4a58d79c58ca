// The application shell in the real window: accelerators, menus, toolbar,
// check marks, status bar, title and start-up.
#include "gui/mainwindow/MainWindow.h"
#include "MainWindowHarness.h"
#include "TestEnvironment.h"
#include "core/editing/ScheduleState.h"
#include "gui/mainwindow/AboutDialog.h"
#include "gui/mainwindow/CommandActions.h"
#include "gui/mainwindow/MainStatusBar.h"
#include "gui/mainwindow/MainToolBar.h"
#include "gui/mainwindow/ScheduleDocument.h"
#include "gui/schedule/ScheduleView.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

namespace {

QList<int> routedCommands(const QSignalSpy& spy) {
    QList<int> ids;
    for (const QList<QVariant>& arguments : spy)
        ids.append(commandNumber(arguments.at(0).value<CommandId>()));
    return ids;
}

// Each item as its text and command id, separators as "---".
QStringList itemTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts.append(action->isSeparator()
                         ? u"---"_s
                         : action->text() + u'=' +
                               QString::number(commandNumber(CommandActions::commandOf(*action))));
    return texts;
}

QList<QAction*> checkedWeekdayActions(MainWindow& frame) {
    QList<QAction*> checked;
    for (QAction* action : frame.actions().all()) {
        if (weekdayOfCommand(CommandActions::commandOf(*action)) && action->isChecked())
            checked.append(action);
    }
    return checked;
}

} // namespace

class MainWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void accelerators_data();
    void accelerators();
    void f1OpensTheHelp();
    void f3OpensAutoSetup();
    void deviceDialogsHintAtAPortThatIsNoPort();
    void acceleratorsStayInTheMainWindow();
    void menuBarItems_data();
    void menuBarItems();
    void contextMenuItems();
    void toolbarLayout();
    void toolbarKeepsEveryItemOnNarrowWindows_data();
    void toolbarKeepsEveryItemOnNarrowWindows();
    void weekdayChecksFollowTheCurrentWeekday_data();
    void weekdayChecksFollowTheCurrentWeekday();
    void weekdayChecksFollowAChangeWithoutAClick();
    void baudrateChoice();
    void statusBarPrompts_data();
    void statusBarPrompts();
    void lockKeyPanesShowNoGuessedState();
    void barsToggleWithCheckMarks();
    void titleAndPlacement();
    void placementIsRemembered();
    void aboutBox();
};

void MainWindowTest::accelerators_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QList<int>>("commands");
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << QList<int>{57642};
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << QList<int>{57634};
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << QList<int>{57600};
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << QList<int>{57601};
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << QList<int>{57607};
    QTest::newRow("Ctrl+S is Save, never the second entry")
        << int(Qt::Key_S) << ctrl << QList<int>{57603};
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << QList<int>{57637};
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << QList<int>{57635};
    QTest::newRow("Backspace is consumed, never an undo")
        << int(Qt::Key_Backspace) << none << QList<int>{57643};
    QTest::newRow("Ctrl+Z Undo") << int(Qt::Key_Z) << ctrl << QList<int>{32840};
    QTest::newRow("Ctrl+Y Redo") << int(Qt::Key_Y) << ctrl << QList<int>{32841};
    QTest::newRow("Ctrl+Shift+Z Redo")
        << int(Qt::Key_Z) << (ctrl | Qt::ShiftModifier) << QList<int>{32841};
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << QList<int>{32773};
    QTest::newRow("F1 Help") << int(Qt::Key_F1) << none << QList<int>{1};
    QTest::newRow("F2 Time setting") << int(Qt::Key_F2) << none << QList<int>{32776};
    QTest::newRow("F3 Auto Set, not Download") << int(Qt::Key_F3) << none << QList<int>{32816};
    QTest::newRow("F4 Download") << int(Qt::Key_F4) << none << QList<int>{32777};
    QTest::newRow("F5 Upload") << int(Qt::Key_F5) << none << QList<int>{32778};
    QTest::newRow("Insert") << int(Qt::Key_Insert) << none << QList<int>{32771};
    QTest::newRow("plain S is no accelerator") << int(Qt::Key_S) << none << QList<int>{};
    QTest::newRow("Ctrl+Shift+S is no accelerator")
        << int(Qt::Key_S) << (ctrl | Qt::ShiftModifier) << QList<int>{};
    QTest::newRow("Shift+Delete is no accelerator")
        << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QList<int>{};
    QTest::newRow("F6 is no accelerator") << int(Qt::Key_F6) << none << QList<int>{};
}

void MainWindowTest::accelerators() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QList<int>, commands);
    MainWindowHarness window;
    ModalDialogCloser closer; // the commands' own dialogs are not under test here
    QSignalSpy routed(&window.mainWindow(), &MainWindow::commandRouted);
    window.press(key, modifiers);
    QCOMPARE(routedCommands(routed), commands);
}

void MainWindowTest::f1OpensTheHelp() {
    MainWindowHarness window;
    window.press(Qt::Key_F1);
    QWidget* help = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle().contains(u"Help"_s))
            help = widget;
    }
    QVERIFY(help != nullptr);
    QVERIFY(help != &window.mainWindow());
}

void MainWindowTest::deviceDialogsHintAtAPortThatIsNoPort() {
    MainWindowHarness window;
    QTemporaryDir dir;
    window.settings().setSerialDevicePath(1, dir.filePath(u"no-such-tty"_s));
    qunsetenv("QM530_COM1");
    QSignalSpy status(&window.controller(), &ScheduleController::statusMessage);
    ModalDialogCloser closer;
    window.press(Qt::Key_F4);
    QCOMPARE(closer.closed, QStringList{u"qm530::DownloadDialog"_s});
    QVERIFY(!status.isEmpty());
    QVERIFY2(status.constLast().at(0).toString().contains(u"Port..."_s),
             qPrintable(status.constLast().at(0).toString()));
}

void MainWindowTest::f3OpensAutoSetup() {
    MainWindowHarness window;
    ModalDialogCloser closer;
    window.press(Qt::Key_F3);
    QCOMPARE(closer.closed, QStringList{u"qm530::AutoSetupDialog"_s});
}

void MainWindowTest::acceleratorsStayInTheMainWindow() {
    // Keys typed into another window (a modal dialog) are not the frame's accelerators.
    MainWindowHarness window;
    QSignalSpy routed(&window.mainWindow(), &MainWindow::commandRouted);
    ModalDialogCloser closer;
    AboutDialog other;
    other.show();
    QTest::keyClick(&other, Qt::Key_F3);
    QTest::keyClick(&other, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(routed.isEmpty());
    QTest::keyClick(&window.view(), Qt::Key_F3);
    QCOMPARE(routedCommands(routed), QList<int>{32816});
}

void MainWindowTest::menuBarItems_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("File") << u"&File"_s
                          << QStringList{u"&New\tCtrl+N=57600"_s,
                                         u"&Open...\tCtrl+O=57601"_s,
                                         u"&Save\tCtrl+S=57603"_s,
                                         u"---"_s,
                                         u"&Print...\tCtrl+P=57607"_s,
                                         u"P&rint Setup...=57606"_s,
                                         u"Print &Week...=32902"_s,
                                         u"---"_s,
                                         u"&Import CSV...=32904"_s,
                                         u"&Export CSV...=32903"_s,
                                         u"---"_s,
                                         u"Back &up Device...=32843"_s,
                                         u"---"_s,
                                         u"E&xit=57665"_s};
    QTest::newRow("Edit") << u"&Edit"_s
                          << QStringList{u"&Undo\tCtrl+Z=32840"_s,
                                         u"&Redo\tCtrl+Y=32841"_s,
                                         u"---"_s,
                                         u"Cu&t\tCtrl+X=57635"_s,
                                         u"&Copy\tCtrl+C=57634"_s,
                                         u"&Paste\tCtrl+V=57637"_s,
                                         u"---"_s,
                                         u"Select All\tCtrl+A=57642"_s,
                                         u"---"_s,
                                         u"Insert\t[Insert]=32771"_s,
                                         u"Modify=32772"_s,
                                         u"Delete\t[Delete]=32773"_s,
                                         u"---"_s,
                                         u"Copy &Weekday To...=32901"_s,
                                         u"Add &Events...\tCtrl+E=32905"_s,
                                         u"---"_s,
                                         u"Auto Set\tF3=32816"_s};
    QTest::newRow("View") << u"&View"_s
                          << QStringList{u"&Toolbar=59392"_s, u"&Status Bar=59393"_s,
                                         u"&Week Overview=32900"_s};
    QTest::newRow("QM-530") << u"&QM-530"_s
                            << QStringList{u"Time setting\t   F2=32776"_s,
                                           u"Download\t   F4=32777"_s, u"Upload\t   F5=32778"_s};
    QTest::newRow("Weekly") << u"&Weekly"_s
                            << QStringList{u"Monday=32787"_s,    u"Tuesday=32780"_s,
                                           u"Wednesday=32781"_s, u"Thursday=32782"_s,
                                           u"Friday=32783"_s,    u"Saturday=32784"_s,
                                           u"Sunday=32785"_s};
    QTest::newRow("Baudrate") << u"&Baudrate"_s
                              << QStringList{u"9600=32817"_s, u"19200=32818"_s, u"---"_s,
                                             u"&Port...=32842"_s};
    QTest::newRow("About") << u"&About"_s
                           << QStringList{u"&Help\tF1=1"_s, u"---"_s, u"&About QM530...=57664"_s};
}

void MainWindowTest::menuBarItems() {
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    MainWindowHarness window;
    const QList<QAction*> menus = window.mainWindow().menuBar()->actions();
    QStringList titles;
    for (const QAction* menu : menus)
        titles.append(menu->text());
    QCOMPARE(titles, (QStringList{u"&File"_s, u"&Edit"_s, u"&View"_s, u"&QM-530"_s, u"&Weekly"_s,
                                  u"&Baudrate"_s, u"&About"_s}));
    const QAction* menu = menus.at(titles.indexOf(title));
    QVERIFY(menu->menu() != nullptr);
    QCOMPARE(itemTexts(*menu->menu()), items);
    for (const QAction* item : menu->menu()->actions())
        QVERIFY2(item->shortcut().isEmpty(), "keys come from the accelerator table alone");
}

void MainWindowTest::contextMenuItems() {
    MainWindowHarness window;
    QCOMPARE(itemTexts(window.mainWindow().contextMenu()),
             (QStringList{u"Cu&t\tCtrl+X=57635"_s, u"&Copy\tCtrl+C=57634"_s,
                          u"&Paste\tCtrl+V=57637"_s, u"---"_s, u"Select &All\tCtrl+A=57642"_s,
                          u"---"_s, u"Insert\t[Insert]=32771"_s, u"Modify=32772"_s,
                          u"Delete\t[Delete]=32773"_s, u"---"_s, u"Auto Set\tF3=32816"_s}));
}

void MainWindowTest::toolbarLayout() {
    MainWindowHarness window;
    window.mainWindow().showNormal();
    window.mainWindow().resize(1920, 1000);
    MainToolBar& bar = window.mainWindow().toolBar();
    QStringList texts;
    QList<int> ids;
    for (QAction* action : bar.actions()) {
        texts.append(action->isSeparator() ? u"---"_s : action->text());
        ids.append(action->isSeparator() ? 0 : commandNumber(CommandActions::commandOf(*action)));
        if (action->isSeparator())
            continue;
        auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action));
        QVERIFY(button != nullptr);
        QCOMPARE(button->size(), QSize(100, 52));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    QCOMPARE(texts,
             (QStringList{u"New"_s,      u"Open"_s,   u"Save"_s,     u"---"_s,      u"Print"_s,
                          u"Week"_s,     u"---"_s,    u"Time Set"_s, u"Auto Set"_s, u"Events"_s,
                          u"Download"_s, u"Upload"_s, u"---"_s,      u"MON"_s,      u"TUE"_s,
                          u"WED"_s,      u"THU"_s,    u"FRI"_s,      u"SAT"_s,      u"SUN"_s}));
    QCOMPARE(ids,
             (QList<int>{57600, 57601, 57603, 0,     57607, 32900, 0,     32776, 32816, 32905,
                         32777, 32778, 0,     32787, 32780, 32781, 32782, 32783, 32784, 32785}));
    QCOMPARE(bar.iconSize(), QSize(40, 32));
    // Tool tips only where the command's prompt has a tool-tip part.
    const QList<std::pair<int, QString>> tips{
        {0, u"New"_s},  {2, u"Save As"_s},    {4, u"Print"_s}, {5, u"Week Overview"_s},
        {8, QString()}, {9, u"Add Events"_s}, {13, QString()}};
    for (const auto& [index, tip] : tips) {
        QToolTip::hideText();
        QTRY_VERIFY(QToolTip::text().isEmpty());
        QWidget* button = bar.widgetForAction(bar.actions().at(index));
        QHelpEvent help(QEvent::ToolTip, button->rect().center(),
                        button->mapToGlobal(button->rect().center()));
        QApplication::sendEvent(button, &help);
        QCOMPARE(QToolTip::text(), tip);
    }
    QToolTip::hideText();
    QVERIFY(bar.weekdayGroup()->isExclusive());
    QCOMPARE(bar.weekdayGroup()->actions().size(), 7);
}

void MainWindowTest::weekdayChecksFollowTheCurrentWeekday_data() {
    QTest::addColumn<int>("buttonIndex");
    QTest::addColumn<int>("weekday");
    const QStringList labels{u"MON"_s, u"TUE"_s, u"WED"_s, u"THU"_s, u"FRI"_s, u"SAT"_s, u"SUN"_s};
    for (int i = 0; i < 7; ++i)
        QTest::newRow(qPrintable(labels.at(i))) << i << i + 1;
}

void MainWindowTest::weekdayChecksFollowTheCurrentWeekday() {
    QFETCH(int, buttonIndex);
    QFETCH(int, weekday);
    MainWindowHarness window;
    QCOMPARE(checkedWeekdayActions(window.mainWindow()).size(), 2); // Monday: button and menu
    QAction* button = window.mainWindow().toolBar().weekdayGroup()->actions().at(buttonIndex);
    QTest::mouseClick(window.mainWindow().toolBar().widgetForAction(button), Qt::LeftButton);
    QCOMPARE(weekdayNumber(window.controller().state().tables.current()), weekday);
    const QList<QAction*> checked = checkedWeekdayActions(window.mainWindow());
    QCOMPARE(checked.size(), 2);
    for (const QAction* action : checked)
        QCOMPARE(weekdayOfCommand(CommandActions::commandOf(*action)), weekdayFromNumber(weekday));
    // Choosing the weekday already shown keeps it checked.
    QTest::mouseClick(window.mainWindow().toolBar().widgetForAction(button), Qt::LeftButton);
    QVERIFY(button->isChecked());
}

void MainWindowTest::weekdayChecksFollowAChangeWithoutAClick() {
    // Upload and Auto Setup change the current weekday inside their handler.
    MainWindowHarness window;
    window.controller().state().tables.setCurrent(Weekday::Friday);
    window.controller().reloadShownWeekday();
    QAction* friday = window.menuAction(u"&Weekly"_s, u"Friday"_s);
    QVERIFY(friday->isChecked());
    QVERIFY(!window.menuAction(u"&Weekly"_s, u"Monday"_s)->isChecked());
    QVERIFY(window.mainWindow().toolBar().weekdayGroup()->actions().at(4)->isChecked());
    QCOMPARE(window.mainWindow().toolBar().weekdayGroup()->checkedAction(),
             window.mainWindow().toolBar().weekdayGroup()->actions().at(4));
}

void MainWindowTest::baudrateChoice() {
    {
        MainWindowHarness window;
        QAction* slow = window.menuAction(u"&Baudrate"_s, u"9600"_s);
        QAction* fast = window.menuAction(u"&Baudrate"_s, u"19200"_s);
        QCOMPARE(window.controller().state().speed.baudRate(), 19200);
        QVERIFY(fast->isChecked() && !slow->isChecked());
        slow->trigger();
        QCOMPARE(window.controller().state().speed.baudRate(), 9600);
        QVERIFY(slow->isChecked() && !fast->isChecked());
        slow->trigger(); // choosing it again keeps the check
        QVERIFY(slow->isChecked() && !fast->isChecked());
        fast->trigger();
        QCOMPARE(window.controller().state().speed.baudRate(), 19200);
        slow->trigger();
    }
    MainWindowHarness restarted;
    QCOMPARE(restarted.controller().state().speed.baudRate(), 19200);
}

void MainWindowTest::statusBarPrompts_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("Insert") << u"&Edit"_s << u"Insert\t[Insert]"_s << u"Insert an Item."_s;
    QTest::newRow("Delete") << u"&Edit"_s << u"Delete\t[Delete]"_s << u"Delete an Item"_s;
    QTest::newRow("New, before its tool tip part")
        << u"&File"_s << u"&New\tCtrl+N"_s << u"Create a new document"_s;
    QTest::newRow("Save") << u"&File"_s << u"&Save\tCtrl+S"_s << u"Save the active document"_s;
    QTest::newRow("Download") << u"&QM-530"_s << u"Download\t   F4"_s << u"Download"_s;
    QTest::newRow("Sunday") << u"&Weekly"_s << u"Sunday"_s << u"Make a schedule for the Sunday"_s;
    QTest::newRow("9600") << u"&Baudrate"_s << u"9600"_s << u"Baudrate set 9600"_s;
}

void MainWindowTest::statusBarPrompts() {
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, prompt);
    MainWindowHarness window;
    MainStatusBar& status = window.mainWindow().mainStatusBar();
    QCOMPARE(status.idleText(), u"For Help, press F1"_s);
    QCOMPARE(status.currentMessage(), QString());
    QAction* action = window.menuAction(menu, item);
    QVERIFY(action != nullptr);
    action->showStatusText(&window.mainWindow());
    QCOMPARE(status.currentMessage(), prompt);
    status.clearMessage();
    QCOMPARE(status.currentMessage(), QString());
}

void MainWindowTest::lockKeyPanesShowNoGuessedState() {
    // The offscreen platform reports no lock keys: the panes must stay blank.
    MainWindowHarness window;
    MainStatusBar& status = window.mainWindow().mainStatusBar();
    QVERIFY(!status.shownLockKeys().has_value());
    const QList<QLabel*> labels = status.findChildren<QLabel*>();
    QStringList shown;
    int explained = 0;
    for (const QLabel* label : labels) {
        shown.append(label->text());
        if (label->toolTip() == u"The windowing system does not report the lock keys"_s)
            ++explained;
    }
    // The first reading comes once the window shows; the three panes then say why they are blank.
    QCOMPARE(explained, 3);
    QVERIFY(shown.contains(u"For Help, press F1"_s));
    QVERIFY(!shown.contains(u"CAP"_s));
    QVERIFY(!shown.contains(u"NUM"_s));
    QVERIFY(!shown.contains(u"SCRL"_s));
}

void MainWindowTest::barsToggleWithCheckMarks() {
    MainWindowHarness window;
    QAction* toolbar = window.menuAction(u"&View"_s, u"&Toolbar"_s);
    QAction* statusBar = window.menuAction(u"&View"_s, u"&Status Bar"_s);
    QVERIFY(toolbar->isChecked() && statusBar->isChecked());
    toolbar->trigger();
    QVERIFY(window.mainWindow().toolBar().isHidden());
    QVERIFY(!toolbar->isChecked());
    statusBar->trigger();
    QVERIFY(window.mainWindow().mainStatusBar().isHidden());
    QVERIFY(!statusBar->isChecked());
    toolbar->trigger();
    QVERIFY(!window.mainWindow().toolBar().isHidden());
    QVERIFY(toolbar->isChecked());
}

void MainWindowTest::toolbarKeepsEveryItemOnNarrowWindows_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("1280 px") << 1280;
    QTest::newRow("1024 px") << 1024;
    QTest::newRow("960 px (1920 px at twice the scale)") << 960;
    QTest::newRow("800 px") << 800;
}

void MainWindowTest::toolbarKeepsEveryItemOnNarrowWindows() {
    QFETCH(int, width);
    MainWindowHarness window;
    window.mainWindow().showNormal();
    window.mainWindow().resize(width, 700);
    MainToolBar& bar = window.mainWindow().toolBar();
    QTRY_COMPARE(bar.width(), width);
    for (QAction* action : bar.actions()) {
        if (action->isSeparator())
            continue;
        QWidget* button = bar.widgetForAction(action);
        QVERIFY2(button != nullptr && button->isVisible(), qPrintable(action->text()));
        QTRY_VERIFY2(bar.rect().contains(button->geometry()), qPrintable(action->text()));
    }
    // No overflow button: it would open a second row over the list.
    for (auto* button : bar.findChildren<QToolButton*>()) {
        if (button->objectName() == u"qt_toolbar_ext_button"_s)
            QVERIFY(!button->isVisible());
    }
}

void MainWindowTest::titleAndPlacement() {
    MainWindowHarness window;
    QCOMPARE(window.mainWindow().windowHandle()->title(), u"Untitled -   QM-530 (Program Timer)"_s);
    window.controller().document().setTitle(u"week.mdb"_s);
    QCOMPARE(window.mainWindow().windowHandle()->title(), u"week.mdb -   QM-530 (Program Timer)"_s);
    window.press(Qt::Key_Insert); // an unsaved change shows in the title
    QCOMPARE(window.mainWindow().windowHandle()->title(),
             u"week.mdb* -   QM-530 (Program Timer)"_s);
    // Maximised within the desktop's free area, so the status bar is on screen.
    QVERIFY(window.mainWindow().isMaximized());
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(
        window.mainWindow().geometry()));
    QVERIFY(window.mainWindow().mainStatusBar().isVisible());
    QCOMPARE(window.controller().state().tables.current(), Weekday::Monday);
    QVERIFY(window.mainWindow().centralWidget() == &window.view());
    QTRY_COMPARE(QApplication::focusWidget(), &window.view()); // keys reach the list at once
}

void MainWindowTest::placementIsRemembered() {
    QTemporaryDir dir;
    AppSettings settings(dir.filePath(u"settings.ini"_s));
    RecordingMessageBoxes messages;
    {
        TimerApplication app(messages, settings);
        QVERIFY(app.start());
        app.mainWindow().showNormal();
        app.mainWindow().setGeometry(40, 50, 700, 500);
        app.mainWindow().close();
    }
    TimerApplication again(messages, settings);
    QVERIFY(again.start());
    QVERIFY(!again.mainWindow().isMaximized());
    QCOMPARE(again.mainWindow().size(), QSize(700, 500));
}

void MainWindowTest::aboutBox() {
    MainWindowHarness window;
    QString caption;
    QStringList texts;
    bool closedByOk = false;
    QTimer::singleShot(0, this, [&] {
        auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        if (about == nullptr)
            return;
        caption = about->windowTitle();
        for (const QLabel* label : about->findChildren<QLabel*>())
            texts.append(label->text());
        auto* ok = about->findChild<QPushButton*>(u"ok"_s);
        if (ok != nullptr && ok->text() == u"OK"_s && ok->isDefault()) {
            QTest::mouseClick(ok, Qt::LeftButton);
            closedByOk = !about->isVisible();
        }
    });
    window.menuAction(u"&About"_s, u"&About QM530..."_s)->trigger();
    QCOMPARE(caption, u"About QM530"_s);
    QVERIFY(texts.contains(u"QM530 Version 1.1"_s));
    QVERIFY(closedByOk);
}

} // namespace qm530::test

QM530_TEST_MAIN(qm530::test::MainWindowTest)
#include "MainWindowTest.moc"
