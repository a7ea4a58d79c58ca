// The application shell in the real window: accelerators, menus, toolbar,
// check marks, status bar, title and start-up.
#include "gui/mainwindow/MainWindow.h"
#include "MainWindowHarness.h"
#include "TestEnvironment.h"
#include "core/editing/ScheduleState.h"
#include "gui/commands/ScheduleDocument.h"
#include "gui/mainwindow/AboutDialog.h"
#include "gui/mainwindow/CommandActions.h"
#include "gui/mainwindow/MainStatusBar.h"
#include "gui/mainwindow/MainToolBar.h"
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
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {
// Failures name the number of a command id.
char* toString(CommandId id) {
    // Qt Test releases this text with delete[], so it has to be a qstrdup copy; the QByteArray it
    // is copied from dies at the end of the statement.
    return qstrdup(QByteArray::number(commandNumber(id)).constData());
}
} // namespace qm530

namespace qm530::test {

namespace {

using enum CommandId;

// Each spy entry holds the arguments of one emission, and commandRouted carries the command first.
// The order of emission is kept, so a comparison with this list also catches a command routed
// twice or in the wrong order.
QList<CommandId> routedCommands(const QSignalSpy& spy) {
    QList<CommandId> ids;
    for (const QList<QVariant>& arguments : spy)
        ids.append(arguments.at(0).value<CommandId>());
    return ids;
}

// A menu item or toolbar button as its text and command; a separator has none.
struct Item {
    // Compared exactly, including the mnemonic ampersand, the tab and the key text behind it.
    QString text;
    std::optional<CommandId> id;
    // Compares text and command together, so an item with the right wording wired to the wrong
    // command still fails.
    bool operator==(const Item&) const = default;
};
using Items = QList<Item>;
// Stands for a separator in the expected lists. itemsOf() inserts this same value for each
// separator it meets, whatever text the separator action itself may hold.
const Item kRule{u"---"_s, std::nullopt};

// Lets a failed list comparison print the differing element. An item without a command ends at the
// equals sign, so a separator prints as "---=".
char* toString(const Item& item) {
    return qstrdup(qPrintable(item.text + u'=' +
                              (item.id ? QString::number(commandNumber(*item.id)) : QString())));
}

// The items a toolbar shows (the weekday chooser stays hidden on a wide window).
QList<QAction*> shownActions(const QToolBar& bar) {
    // QAction::isVisible() is the action's own flag and does not depend on the window being on
    // screen. Separators stay in the result, so callers that want buttons must skip them.
    QList<QAction*> shown;
    for (QAction* action : bar.actions()) {
        if (action->isVisible())
            shown.append(action);
    }
    return shown;
}

// Sends a tool-tip request to a widget and returns what it showed.
QString toolTipShownBy(QWidget& widget) {
    // Qt may take a tool tip down with a delay, so the old text must be gone before a new request.
    // Otherwise a widget that shows nothing would seem to show the tip of the previous one.
    QToolTip::hideText();
    // On a timeout the marker text is returned instead of an empty string, because an empty string
    // is a valid expectation for buttons without a tip.
    if (!QTest::qWaitFor([] { return QToolTip::text().isEmpty(); }))
        return u"(an earlier tool tip stayed)"_s;
    QHelpEvent help(QEvent::ToolTip, widget.rect().center(),
                    widget.mapToGlobal(widget.rect().center()));
    // sendEvent() delivers the event before it returns, so the text can be read straight away,
    // without waiting for the mouse to rest on the widget.
    QApplication::sendEvent(&widget, &help);
    const QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
}

// Turns live actions into comparable values, in the order of the menu or toolbar. A separator
// becomes kRule without being asked for a command.
Items itemsOf(const QList<QAction*>& actions) {
    Items items;
    for (const QAction* action : actions)
        items.append(action->isSeparator()
                         ? kRule
                         : Item{action->text(), CommandActions::commandOf(*action)});
    return items;
}

// Looks through every action the frame owns, not one menu, so the count shows whether all the
// places that offer a weekday agree. weekdayOfCommand() filters out the other checkable items,
// such as the speeds and the bars.
QList<QAction*> checkedWeekdayActions(MainWindow& frame) {
    QList<QAction*> checked;
    for (QAction* action : frame.actions().all()) {
        if (weekdayOfCommand(CommandActions::commandOf(*action)) && action->isChecked())
            checked.append(action);
    }
    return checked;
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot ending in _data to
// supply the rows of the test of the same name. Nearly all tests build a MainWindowHarness of
// their own for each row, so they may leave the window in any state; placementIsRemembered()
// starts the application itself because it needs two runs on the same settings.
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
    void everyItemRunsAHandler();
    void toolbarLayout();
    void toolbarKeepsEveryItemOnNarrowWindows_data();
    void toolbarKeepsEveryItemOnNarrowWindows();
    void buttonsWithoutTextTellTextAndKey_data();
    void buttonsWithoutTextTellTextAndKey();
    void weekdayChooserOnANarrowWindow();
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
    // Column names and types must match the QFETCH lines in accelerators() exactly; Qt Test checks
    // them at run time, not when compiling.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QList<CommandId>>("commands");
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << QList<CommandId>{EditSelectAll};
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << QList<CommandId>{EditCopy};
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << QList<CommandId>{FileNew};
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << QList<CommandId>{FileOpen};
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << QList<CommandId>{FilePrint};
    QTest::newRow("Ctrl+S is Save, never the second entry")
        << int(Qt::Key_S) << ctrl << QList<CommandId>{FileSave};
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << QList<CommandId>{EditPaste};
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << QList<CommandId>{EditCut};
    QTest::newRow("Ctrl+T") << int(Qt::Key_T) << ctrl << QList<CommandId>{EditSortByTime};
    // Backspace is routed as EditUndo, a command everyItemRunsAHandler() requires to be unbound,
    // while Ctrl+Z gives the separate command Undo. The signal therefore reports a routed key even
    // when no handler runs.
    QTest::newRow("Backspace is consumed, never an undo")
        << int(Qt::Key_Backspace) << none << QList<CommandId>{EditUndo};
    QTest::newRow("Ctrl+Z Undo") << int(Qt::Key_Z) << ctrl << QList<CommandId>{Undo};
    QTest::newRow("Ctrl+Y Redo") << int(Qt::Key_Y) << ctrl << QList<CommandId>{Redo};
    QTest::newRow("Ctrl+Shift+Z Redo")
        << int(Qt::Key_Z) << (ctrl | Qt::ShiftModifier) << QList<CommandId>{Redo};
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << QList<CommandId>{Delete};
    QTest::newRow("F1 Help") << int(Qt::Key_F1) << none << QList<CommandId>{HelpKey};
    QTest::newRow("F2 Time setting") << int(Qt::Key_F2) << none << QList<CommandId>{TimeSetting};
    QTest::newRow("F3 Auto Set, not Download")
        << int(Qt::Key_F3) << none << QList<CommandId>{AutoSet};
    QTest::newRow("F4 Download") << int(Qt::Key_F4) << none << QList<CommandId>{Download};
    QTest::newRow("F5 Upload") << int(Qt::Key_F5) << none << QList<CommandId>{Upload};
    QTest::newRow("Insert") << int(Qt::Key_Insert) << none << QList<CommandId>{Insert};
    // An empty list means that commandRouted must not be emitted at all.
    QTest::newRow("plain S is no accelerator") << int(Qt::Key_S) << none << QList<CommandId>{};
    QTest::newRow("Ctrl+Shift+S Save As")
        << int(Qt::Key_S) << (ctrl | Qt::ShiftModifier) << QList<CommandId>{FileSaveAs};
    QTest::newRow("Ctrl+Alt+S is no accelerator")
        << int(Qt::Key_S) << (ctrl | Qt::AltModifier) << QList<CommandId>{};
    // The explicit conversion is needed because the column holds Qt::KeyboardModifiers. The bare
    // Qt::ShiftModifier is a different type, which Qt Test refuses for this column. In the
    // Ctrl+Shift rows the | operator already gives the flags type.
    QTest::newRow("Shift+Delete is no accelerator")
        << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QList<CommandId>{};
    QTest::newRow("F6 is no accelerator") << int(Qt::Key_F6) << none << QList<CommandId>{};
}

void MainWindowTest::accelerators() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QList<CommandId>, commands);
    MainWindowHarness window;
    ModalDialogCloser closer; // the commands' own dialogs are not under test here
    // The spy has to be connected before the key is pressed, as it records only later emissions.
    // The closer above must exist by then too, because a command that opens a modal dialog does
    // not return until the dialog is closed.
    QSignalSpy routed(&window.mainWindow(), &MainWindow::commandRouted);
    window.press(key, modifiers);
    QCOMPARE(routedCommands(routed), commands);
}

void MainWindowTest::f1OpensTheHelp() {
    MainWindowHarness window;
    window.press(Qt::Key_F1);
    QWidget* help = nullptr;
    // The help window is searched for among all top-level windows by its title, as the test has no
    // pointer to it. The second check below makes sure that the match is a window apart from the
    // main one.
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
    // The directory is new and nothing creates this file, so the configured port cannot exist on
    // any machine that runs the test.
    window.settings().setSerialDevicePath(1, dir.filePath(u"no-such-tty"_s));
    // Removed so that a value from the environment of whoever runs the test cannot take part in
    // it.
    qunsetenv("QM530_COM1");
    QSignalSpy status(&window.commands().context(), &CommandContext::statusMessage);
    ModalDialogCloser closer;
    window.press(Qt::Key_F4);
    // Comparing the whole list also proves that exactly one dialog opened, with no extra message
    // in front of it.
    QCOMPARE(closer.closed, QStringList{u"qm530::DownloadDialog"_s});
    QVERIFY(!status.isEmpty());
    // Only the last status message counts, since that is the one left for the user to read. The
    // words looked for are those of the Port item in the Baudrate menu, without its ampersand.
    QVERIFY2(status.constLast().at(0).toString().contains(u"Port..."_s),
             qPrintable(status.constLast().at(0).toString()));
}

void MainWindowTest::f3OpensAutoSetup() {
    MainWindowHarness window;
    ModalDialogCloser closer;
    window.press(Qt::Key_F3);
    // The class name tells the dialogs apart: F4 must give DownloadDialog, as the port test
    // expects, and F3 this one.
    QCOMPARE(closer.closed, QStringList{u"qm530::AutoSetupDialog"_s});
}

void MainWindowTest::acceleratorsStayInTheMainWindow() {
    // Keys typed into another window (a modal dialog) are not the frame's accelerators.
    MainWindowHarness window;
    QSignalSpy routed(&window.mainWindow(), &MainWindow::commandRouted);
    ModalDialogCloser closer;
    AboutDialog other;
    other.show();
    // The keys go straight to the dialog, which is opened with show() and so does not block the
    // test. Both are accelerators in the main window, so an empty spy means that the dialog kept
    // them.
    QTest::keyClick(&other, Qt::Key_F3);
    QTest::keyClick(&other, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(routed.isEmpty());
    // The counter-check: the same F3 sent to the list does route. Without it the test would also
    // pass if accelerators did not work at all. This key opens a dialog, which is what the closer
    // is for.
    QTest::keyClick(&window.view(), Qt::Key_F3);
    QCOMPARE(routedCommands(routed), QList<CommandId>{AutoSet});
}

void MainWindowTest::menuBarItems_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<Items>("items");
    // Qt draws the part after the tab in the key column of the menu and treats it as text only.
    // Changing a key therefore means changing the accelerator and this text separately.
    QTest::newRow("File") << u"&File"_s
                          << Items{{u"&New\tCtrl+N"_s, FileNew},
                                   {u"&Open...\tCtrl+O"_s, FileOpen},
                                   {u"&Save\tCtrl+S"_s, FileSave},
                                   {u"Save &As...\tCtrl+Shift+S"_s, FileSaveAs},
                                   kRule,
                                   {u"&Print...\tCtrl+P"_s, FilePrint},
                                   {u"P&rint Setup..."_s, FilePrintSetup},
                                   {u"Print &Week..."_s, FilePrintWeek},
                                   kRule,
                                   {u"&Import CSV..."_s, FileImportCsv},
                                   {u"&Export CSV..."_s, FileExportCsv},
                                   kRule,
                                   {u"Back &up Device..."_s, BackUpDevice},
                                   kRule,
                                   {u"E&xit"_s, AppExit}};
    QTest::newRow("Edit") << u"&Edit"_s
                          << Items{{u"&Undo\tCtrl+Z"_s, Undo},
                                   {u"&Redo\tCtrl+Y"_s, Redo},
                                   kRule,
                                   {u"Cu&t\tCtrl+X"_s, EditCut},
                                   {u"&Copy\tCtrl+C"_s, EditCopy},
                                   {u"&Paste\tCtrl+V"_s, EditPaste},
                                   kRule,
                                   {u"Select All\tCtrl+A"_s, EditSelectAll},
                                   kRule,
                                   {u"Insert\t[Insert]"_s, Insert},
                                   {u"Modify"_s, Modify},
                                   {u"Delete\t[Delete]"_s, Delete},
                                   {u"Sort by &Time\tCtrl+T"_s, EditSortByTime},
                                   kRule,
                                   {u"Copy &Weekday To..."_s, EditCopyWeekdayTo},
                                   {u"Add &Events...\tCtrl+E"_s, EditAddEvents},
                                   kRule,
                                   {u"Auto Set\tF3"_s, AutoSet}};
    QTest::newRow("View") << u"&View"_s
                          << Items{{u"&Toolbar"_s, ViewToolbar},
                                   {u"&Status Bar"_s, ViewStatusBar},
                                   {u"&Week Overview"_s, ViewWeekOverview},
                                   kRule,
                                   {u"24-&Hour Clock"_s, ViewTwentyFourHourClock}};
    // The spaces before the key names are part of the compared text. statusBarPrompts_data() finds
    // the Download item by the same spelling.
    QTest::newRow("QM-530") << u"&QM-530"_s
                            << Items{{u"Time setting\t   F2"_s, TimeSetting},
                                     {u"Download\t   F4"_s, Download},
                                     {u"Upload\t   F5"_s, Upload}};
    QTest::newRow("Weekly") << u"&Weekly"_s
                            << Items{{u"Monday"_s, Monday},       {u"Tuesday"_s, Tuesday},
                                     {u"Wednesday"_s, Wednesday}, {u"Thursday"_s, Thursday},
                                     {u"Friday"_s, Friday},       {u"Saturday"_s, Saturday},
                                     {u"Sunday"_s, Sunday}};
    QTest::newRow("Baudrate") << u"&Baudrate"_s
                              << Items{{u"9600"_s, Baud9600},
                                       {u"19200"_s, Baud19200},
                                       kRule,
                                       {u"&Port..."_s, Port}};
    QTest::newRow("About") << u"&About"_s
                           << Items{{u"&Help\tF1"_s, HelpKey},
                                    kRule,
                                    {u"&About QM530..."_s, AppAbout}};
}

void MainWindowTest::menuBarItems() {
    QFETCH(QString, title);
    QFETCH(Items, items);
    MainWindowHarness window;
    const QList<QAction*> menus = window.mainWindow().menuBar()->actions();
    QStringList titles;
    for (const QAction* menu : menus)
        titles.append(menu->text());
    // Checks the order of the menus as well as their names. A failure ends the test here, so
    // indexOf() below finds the row's title and at() gets a valid index.
    QCOMPARE(titles, (QStringList{u"&File"_s, u"&Edit"_s, u"&View"_s, u"&QM-530"_s, u"&Weekly"_s,
                                  u"&Baudrate"_s, u"&About"_s}));
    const QAction* menu = menus.at(titles.indexOf(title));
    QVERIFY(menu->menu() != nullptr);
    QCOMPARE(itemsOf(menu->menu()->actions()), items);
    // A real shortcut on an action would give the key a second way to its command, beside the one
    // that accelerators() tests.
    for (const QAction* item : menu->menu()->actions())
        QVERIFY2(item->shortcut().isEmpty(), "keys come from the accelerator table alone");
}

void MainWindowTest::contextMenuItems() {
    MainWindowHarness window;
    // Select All has a mnemonic here but none in the Edit menu, so the two lists cannot share one
    // constant. The extra parentheses around the expected list keep the macro from splitting it at
    // its commas.
    QCOMPARE(itemsOf(window.mainWindow().contextMenu().actions()),
             (Items{{u"Cu&t\tCtrl+X"_s, EditCut},
                    {u"&Copy\tCtrl+C"_s, EditCopy},
                    {u"&Paste\tCtrl+V"_s, EditPaste},
                    kRule,
                    {u"Select &All\tCtrl+A"_s, EditSelectAll},
                    kRule,
                    {u"Insert\t[Insert]"_s, Insert},
                    {u"Modify"_s, Modify},
                    {u"Delete\t[Delete]"_s, Delete},
                    kRule,
                    {u"Auto Set\tF3"_s, AutoSet}}));
}

void MainWindowTest::everyItemRunsAHandler() {
    // A row placed in a menu or on the toolbar without a bind line would do nothing.
    MainWindowHarness window;
    CommandActions& actions = window.mainWindow().actions();
    // Without this check an empty action list would let the loop below pass with nothing tested.
    QVERIFY(!actions.all().empty());
    for (const QAction* action : actions.all())
        QVERIFY2(actions.isBound(CommandActions::commandOf(*action)), qPrintable(action->text()));
    // The keys that run nothing, on purpose.
    QVERIFY(!actions.isBound(EditUndo));
    QVERIFY(!actions.isBound(FileSaveSecondEntry));
}

void MainWindowTest::toolbarLayout() {
    MainWindowHarness window;
    // The window starts maximised, so it is first put in its normal state, where the test sets the
    // width.
    window.mainWindow().showNormal();
    window.mainWindow().resize(1920, 1000);
    MainToolBar& bar = window.mainWindow().toolBar();
    // The toolbar gets its new width from the layout, which may need the event loop to run. The
    // retry waits for that, so the sizes below are read from the final state.
    QTRY_COMPARE(bar.width(), 1920);
    for (QAction* action : shownActions(bar)) {
        if (action->isSeparator())
            continue;
        auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action));
        QVERIFY(button != nullptr);
        // The full size needs a wide window: 10 command buttons and 7 weekdays at 100 pixels take
        // 1700 of the 1920, leaving 220 for the three separators and margins.
        QCOMPARE(button->size(), QSize(100, 52));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    QVERIFY(!bar.weekdayChooser()->isVisible());
    // The toolbar has shorter captions than the menus, but the command ids must be the same, so
    // that a button and its menu item do the same thing.
    QCOMPARE(itemsOf(shownActions(bar)), (Items{{u"New"_s, FileNew},
                                                {u"Open"_s, FileOpen},
                                                {u"Save"_s, FileSave},
                                                kRule,
                                                {u"Print"_s, FilePrint},
                                                {u"Week"_s, ViewWeekOverview},
                                                kRule,
                                                {u"Time Set"_s, TimeSetting},
                                                {u"Auto Set"_s, AutoSet},
                                                {u"Events"_s, EditAddEvents},
                                                {u"Download"_s, Download},
                                                {u"Upload"_s, Upload},
                                                kRule,
                                                {u"MON"_s, Monday},
                                                {u"TUE"_s, Tuesday},
                                                {u"WED"_s, Wednesday},
                                                {u"THU"_s, Thursday},
                                                {u"FRI"_s, Friday},
                                                {u"SAT"_s, Saturday},
                                                {u"SUN"_s, Sunday}}));
    QCOMPARE(bar.iconSize(), QSize(40, 32));
    // Tool tips only where the command's prompt has a tool-tip part.
    const QList<std::pair<int, QString>> tips{
        {0, u"New"_s},  {2, u"Save"_s},       {4, u"Print"_s}, {5, u"Week Overview"_s},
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
    // An exclusive group unchecks the old button when another is checked, so two weekday buttons
    // cannot stay down together.
    QVERIFY(bar.weekdayGroup()->isExclusive());
    QCOMPARE(bar.weekdayGroup()->actions().size(), 7);
}

void MainWindowTest::weekdayChecksFollowTheCurrentWeekday_data() {
    QTest::addColumn<int>("buttonIndex");
    QTest::addColumn<int>("weekday");
    const QStringList labels{u"MON"_s, u"TUE"_s, u"WED"_s, u"THU"_s, u"FRI"_s, u"SAT"_s, u"SUN"_s};
    // Button positions count from 0 and weekday numbers from 1: MON is button 0 and weekday 1, SUN
    // is button 6 and weekday 7.
    for (int i = 0; i < 7; ++i)
        QTest::newRow(qPrintable(labels.at(i))) << i << i + 1;
}

void MainWindowTest::weekdayChecksFollowTheCurrentWeekday() {
    QFETCH(int, buttonIndex);
    QFETCH(int, weekday);
    MainWindowHarness window;
    // Monday: the button, the menu item and the item of the narrow window's chooser.
    QCOMPARE(checkedWeekdayActions(window.mainWindow()).size(), 3);
    QAction* button = window.mainWindow().toolBar().weekdayGroup()->actions().at(buttonIndex);
    // Clicks the real button instead of triggering the action, so the path from the mouse to the
    // current table is covered as well.
    QTest::mouseClick(window.mainWindow().toolBar().widgetForAction(button), Qt::LeftButton);
    QCOMPARE(weekdayNumber(window.commands().state().tables.current()), weekday);
    const QList<QAction*> checked = checkedWeekdayActions(window.mainWindow());
    // Three again means that the old weekday lost its checks in all three places; the loop then
    // makes sure that the three left belong to the chosen day.
    QCOMPARE(checked.size(), 3);
    for (const QAction* action : checked)
        QCOMPARE(weekdayOfCommand(CommandActions::commandOf(*action)), weekdayFromNumber(weekday));
    // Choosing the weekday already shown keeps it checked.
    QTest::mouseClick(window.mainWindow().toolBar().widgetForAction(button), Qt::LeftButton);
    QVERIFY(button->isChecked());
}

void MainWindowTest::weekdayChecksFollowAChangeWithoutAClick() {
    // Upload and Auto Setup change the current weekday inside their handler.
    MainWindowHarness window;
    // No action is triggered here: the table changes first, and reloadShownWeekday() then has to
    // bring the check marks in line. In the other order the reload would still see Monday.
    window.commands().state().tables.setCurrent(Weekday::Friday);
    window.commands().context().reloadShownWeekday();
    QAction* friday = window.menuAction(u"&Weekly"_s, u"Friday"_s);
    QVERIFY(friday->isChecked());
    QVERIFY(!window.menuAction(u"&Weekly"_s, u"Monday"_s)->isChecked());
    // Position 4 is Friday, as the group starts with Monday at 0. The comparison below also asks
    // the group itself, whose record of the checked action must agree with the action's own flag.
    QVERIFY(window.mainWindow().toolBar().weekdayGroup()->actions().at(4)->isChecked());
    QCOMPARE(window.mainWindow().toolBar().weekdayGroup()->checkedAction(),
             window.mainWindow().toolBar().weekdayGroup()->actions().at(4));
}

void MainWindowTest::baudrateChoice() {
    {
        MainWindowHarness window;
        QAction* slow = window.menuAction(u"&Baudrate"_s, u"9600"_s);
        QAction* fast = window.menuAction(u"&Baudrate"_s, u"19200"_s);
        // A new window starts at 19200, so 9600 is the choice that makes a visible change.
        QCOMPARE(window.commands().state().speed.baudRate(), 19200);
        QVERIFY(fast->isChecked() && !slow->isChecked());
        slow->trigger();
        QCOMPARE(window.commands().state().speed.baudRate(), 9600);
        QVERIFY(slow->isChecked() && !fast->isChecked());
        slow->trigger(); // choosing it again keeps the check
        QVERIFY(slow->isChecked() && !fast->isChecked());
        fast->trigger();
        QCOMPARE(window.commands().state().speed.baudRate(), 19200);
        // Leaves the first window at 9600 when the block ends and destroys it.
        slow->trigger();
    }
    MainWindowHarness restarted;
    // The first window ended at 9600, so 19200 here shows that the new one begins with the default
    // speed and does not take over the last choice.
    QCOMPARE(restarted.commands().state().speed.baudRate(), 19200);
}

void MainWindowTest::statusBarPrompts_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("Insert") << u"&Edit"_s << u"Insert\t[Insert]"_s << u"Insert an Item."_s;
    QTest::newRow("Delete") << u"&Edit"_s << u"Delete\t[Delete]"_s << u"Delete an Item"_s;
    // A prompt can hold a status bar part and a tool-tip part. For New, only the first may appear
    // here; the second is the "New" that toolbarLayout() expects as the button's tip.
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
    // The idle text is kept apart from the temporary message, which is why currentMessage() is
    // empty while the idle text is set.
    QCOMPARE(status.idleText(), u"For Help, press F1"_s);
    QCOMPARE(status.currentMessage(), QString());
    QAction* action = window.menuAction(menu, item);
    QVERIFY(action != nullptr);
    // Sends the status tip to the main window as hovering over the item would, and QMainWindow
    // passes it to its status bar. No menu has to be opened for this.
    action->showStatusText(&window.mainWindow());
    QCOMPARE(status.currentMessage(), prompt);
    status.clearMessage();
    QCOMPARE(status.currentMessage(), QString());
}

void MainWindowTest::lockKeyPanesShowNoGuessedState() {
    // The offscreen platform reports no lock keys: the panes must stay blank.
    MainWindowHarness window;
    MainStatusBar& status = window.mainWindow().mainStatusBar();
    // An empty optional means that the state is unknown, which differs from knowing that all the
    // keys are off.
    QVERIFY(!status.shownLockKeys().has_value());
    // Collects every label in the bar, the idle text among them. Finding that text below proves
    // that the search reached the labels, so the missing CAP, NUM and SCRL mean something.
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
    // isHidden() reports that the bar itself was hidden. isVisible() would also be false whenever
    // the main window is not shown.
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
    QTest::addColumn<bool>("textsShown");
    QTest::addColumn<bool>("weekdayButtons");
    // The rows pin down two steps. Between 1024 and 960 the captions go, and between 800 and 700
    // the seven weekday buttons give way to the chooser. At 1024 the 17 buttons have about 60
    // pixels each, so they must already be narrower than the 100 of a wide window.
    QTest::newRow("1280 px") << 1280 << true << true;
    QTest::newRow("1024 px") << 1024 << true << true;
    QTest::newRow("960 px (1920 px at twice the scale)") << 960 << false << true;
    QTest::newRow("800 px") << 800 << false << true;
    QTest::newRow("700 px") << 700 << false << false;
    QTest::newRow("640 px") << 640 << false << false;
}

void MainWindowTest::toolbarKeepsEveryItemOnNarrowWindows() {
    QFETCH(int, width);
    QFETCH(bool, textsShown);
    QFETCH(bool, weekdayButtons);
    MainWindowHarness window;
    window.mainWindow().showNormal();
    window.mainWindow().resize(width, 600);
    MainToolBar& bar = window.mainWindow().toolBar();
    QTRY_COMPARE(bar.width(), width);
    QCOMPARE(bar.textsHidden(), !textsShown);
    // The seven weekday buttons, or the one chooser in their place.
    QTRY_COMPARE(bar.weekdayChooser()->isVisible(), !weekdayButtons);
    // Buttons and chooser must swap completely: all seven shown and no chooser, or the reverse, so
    // a weekday can be chosen at any of these widths.
    for (QAction* action : bar.weekdayGroup()->actions())
        QCOMPARE(action->isVisible(), weekdayButtons);
    for (QAction* action : shownActions(bar)) {
        if (action->isSeparator())
            continue;
        QWidget* button = bar.widgetForAction(action);
        QVERIFY2(button != nullptr && button->isVisible(), qPrintable(action->text()));
        // Both rectangles are in the toolbar's coordinates, and the whole button has to lie
        // inside, not just a part. It is retried because buttons may be placed only after the bar
        // has its new width.
        QTRY_VERIFY2(bar.rect().contains(button->geometry()), qPrintable(action->text()));
    }
    // No overflow button: it would open a second row over the list.
    for (auto* button : bar.findChildren<QToolButton*>()) {
        // This is the object name Qt gives its own extension button. The button can exist as a
        // child even when everything fits, so the test asks whether it is visible, not whether it
        // is there.
        if (button->objectName() == u"qt_toolbar_ext_button"_s)
            QVERIFY(!button->isVisible());
    }
}

void MainWindowTest::buttonsWithoutTextTellTextAndKey_data() {
    QTest::addColumn<CommandId>("command");
    QTest::addColumn<QString>("wide");
    QTest::addColumn<QString>("narrow");
    // Wide, only the prompts' tool-tip parts show; narrow, every button says what it is.
    QTest::newRow("New") << FileNew << u"New"_s << u"New (Ctrl+N)"_s;
    QTest::newRow("Save") << FileSave << u"Save"_s << u"Save (Ctrl+S)"_s;
    // Week has no key, so its narrow tip is the bare caption, without parentheses. It is also the
    // row where the wide tip is the longer of the two.
    QTest::newRow("Week") << ViewWeekOverview << u"Week Overview"_s << u"Week"_s;
    QTest::newRow("Time Set") << TimeSetting << QString() << u"Time Set (F2)"_s;
    QTest::newRow("Auto Set") << AutoSet << QString() << u"Auto Set (F3)"_s;
    QTest::newRow("Events") << EditAddEvents << u"Add Events"_s << u"Events (Ctrl+E)"_s;
    QTest::newRow("Download") << Download << QString() << u"Download (F4)"_s;
    QTest::newRow("Upload") << Upload << QString() << u"Upload (F5)"_s;
    QTest::newRow("MON") << Monday << QString() << u"MON"_s;
    QTest::newRow("SUN") << Sunday << QString() << u"SUN"_s;
}

void MainWindowTest::buttonsWithoutTextTellTextAndKey() {
    QFETCH(CommandId, command);
    QFETCH(QString, wide);
    QFETCH(QString, narrow);
    MainWindowHarness window;
    window.mainWindow().showNormal();
    MainToolBar& bar = window.mainWindow().toolBar();
    QWidget* button = nullptr;
    for (QAction* action : bar.actions()) {
        // The button is found by its command, because the captions are part of what changes with
        // the width. Separators are passed over before the command is asked for.
        if (!action->isSeparator() && CommandActions::commandOf(*action) == command)
            button = bar.widgetForAction(action);
    }
    QVERIFY(button != nullptr);
    // The return to 1280 checks that the tips change back when the window grows again, not only
    // when it shrinks.
    for (const auto& [width, tip] :
         {std::pair{1280, wide}, std::pair{760, narrow}, std::pair{1280, wide}}) {
        window.mainWindow().resize(width, 600);
        QTRY_COMPARE(bar.width(), width);
        // Whether the captions are hidden is worked out from which tip is expected, so the wide
        // and narrow texts of a row must differ. A row with equal texts would expect hidden
        // captions at 1280 as well.
        QCOMPARE(bar.textsHidden(), tip == narrow);
        QCOMPARE(toolTipShownBy(*button), tip);
    }
}

void MainWindowTest::weekdayChooserOnANarrowWindow() {
    MainWindowHarness window;
    window.mainWindow().showNormal();
    window.mainWindow().resize(640, 600);
    MainToolBar& bar = window.mainWindow().toolBar();
    QTRY_VERIFY(bar.weekdayChooser()->isVisible());
    QToolButton& chooser = *bar.weekdayChooser();
    QCOMPARE(chooser.text(), u"MON"_s);
    // Only the weekday's full name is required, so the rest of the tip may change without breaking
    // this test.
    QVERIFY(toolTipShownBy(chooser).contains(u"Monday"_s));
    QMenu* menu = chooser.menu();
    QVERIFY(menu != nullptr);
    QStringList items;
    for (const QAction* item : menu->actions())
        items.append(item->text());
    QCOMPARE(items, (QStringList{u"Monday"_s, u"Tuesday"_s, u"Wednesday"_s, u"Thursday"_s,
                                 u"Friday"_s, u"Saturday"_s, u"Sunday"_s}));
    // Choosing from it switches the weekday; a switch from elsewhere shows on it.
    menu->actions().at(3)->trigger();
    // Position 3 in the menu is Thursday. The current table, the short caption on the button and
    // the check marks all have to follow from that one trigger.
    QCOMPARE(window.commands().state().tables.current(), Weekday::Thursday);
    QCOMPARE(chooser.text(), u"THU"_s);
    QVERIFY(menu->actions().at(3)->isChecked());
    QVERIFY(!menu->actions().at(0)->isChecked());
    // The second direction: the switch comes from the menu bar, and the chooser has to take over
    // caption, tip and check mark although it was not touched.
    window.menuAction(u"&Weekly"_s, u"Saturday"_s)->trigger();
    QCOMPARE(chooser.text(), u"SAT"_s);
    QVERIFY(toolTipShownBy(chooser).contains(u"Saturday"_s));
    QVERIFY(menu->actions().at(5)->isChecked());
}

void MainWindowTest::titleAndPlacement() {
    MainWindowHarness window;
    // windowHandle() gives the title as handed to the platform window, where Qt has already
    // replaced any [*] placeholder by a star or by nothing. windowTitle() would return the text
    // with the placeholder still in it.
    QCOMPARE(window.mainWindow().windowHandle()->title(), u"Untitled -   QM-530 (Program Timer)"_s);
    QTRY_COMPARE(QApplication::focusWidget(), &window.view()); // keys reach the list at once
    window.commands().document().setTitle(u"week.mdb"_s);
    QCOMPARE(window.mainWindow().windowHandle()->title(), u"week.mdb -   QM-530 (Program Timer)"_s);
    window.press(Qt::Key_Insert); // an unsaved change shows in the title
    QCOMPARE(window.mainWindow().windowHandle()->title(),
             u"week.mdb* -   QM-530 (Program Timer)"_s);
    // Maximised within the desktop's free area, so the status bar is on screen.
    QVERIFY(window.mainWindow().isMaximized());
    // availableGeometry() leaves out the space taken by task bars and docks, so a window that
    // covers the full screen would fail here where such bars exist.
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(
        window.mainWindow().geometry()));
    QVERIFY(window.mainWindow().mainStatusBar().isVisible());
    QCOMPARE(window.commands().state().tables.current(), Weekday::Monday);
    QVERIFY(window.mainWindow().centralWidget() == &window.view());
}

void MainWindowTest::placementIsRemembered() {
    QTemporaryDir dir;
    // Settings and message boxes are declared outside the block because both applications use them
    // by reference and they must outlive each one. The file lies in a temporary directory, so the
    // user's own settings are not touched.
    AppSettings settings(dir.filePath(u"settings.ini"_s));
    RecordingMessageBoxes messages;
    {
        TimerApplication app(messages, settings);
        QVERIFY(app.start());
        // Leaves the maximised start state first, so that the geometry set next is that of a
        // normal window.
        app.mainWindow().showNormal();
        app.mainWindow().setGeometry(40, 50, 700, 500);
        // The window is closed and the first application destroyed before the second is created,
        // so the placement has been stored by the time it is read.
        app.mainWindow().close();
    }
    TimerApplication again(messages, settings);
    QVERIFY(again.start());
    // A first start is maximised, so a normal window here can only come from the stored placement.
    // Size is compared but position is not.
    QVERIFY(!again.mainWindow().isMaximized());
    QCOMPARE(again.mainWindow().size(), QSize(700, 500));
}

void MainWindowTest::aboutBox() {
    MainWindowHarness window;
    QString caption;
    QStringList texts;
    bool closedByOk = false;
    // The timer is set before the dialog opens because trigger() below returns only after the
    // dialog has closed. The callback runs inside the dialog's own event loop and fills the local
    // variables, which are still alive then.
    QTimer::singleShot(0, this, [&] {
        auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        // With no About dialog up, the variables keep their initial values and the checks at the
        // end report the failure.
        if (about == nullptr)
            return;
        caption = about->windowTitle();
        for (const QLabel* label : about->findChildren<QLabel*>())
            texts.append(label->text());
        auto* ok = about->findChild<QPushButton*>(u"ok"_s);
        // OK is clicked only if it has the right text and is the default button, so closedByOk
        // stays false when either is wrong.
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

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it. Without that include the meta-object would be missing when linking.
QM530_TEST_MAIN(qm530::test::MainWindowTest)
#include "MainWindowTest.moc"
