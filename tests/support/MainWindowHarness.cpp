/*
 * Starts the application with recorded message boxes and a scripted file chooser, then drives it
 * with synthetic mouse, key and context-menu events. The pointer helpers turn a model row and
 * column into a viewport point, while keys go to the in-place editor if one is open and to the
 * list otherwise. Tests can also fill a weekday's table directly and read back either the table or
 * the list's cells. Table rows count from 1 and list rows from 0.
 */
#include "MainWindowHarness.h"

#include "core/editing/ScheduleState.h"
#include "gui/commands/ScheduleCommands.h"
#include "gui/files/ScheduleFileCommands.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/schedule/ScheduleListModel.h"
#include "gui/schedule/ScheduleView.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

ScheduleEvent tableEvent(const std::string& hhmm, const std::string& melodyVoice,
                         const std::string& selection, const std::string& ac,
                         const std::string& channels) {
    // Using at() makes a text of fewer than four characters throw instead of being read past its
    // end. With "0100", channel(1) is "1" and the other three are "0".
    auto channel = [&](std::size_t i) { return std::string(1, channels.at(i)); };
    return ScheduleEvent{"           " + hhmm, melodyVoice, selection,  ac,
                         channel(0),           channel(1),  channel(2), channel(3)};
}

MainWindowHarness::MainWindowHarness()
    : m_settings(std::make_unique<AppSettings>(m_dir.filePath(u"settings.ini"_s)))
    , m_app(std::make_unique<TimerApplication>(m_messages, *m_settings)) {
    if (!m_app->start())
        qFatal("the main window did not start");
    // Set before any test runs a command, so file dialogs get scripted answers instead of waiting
    // for a user.
    commands().documents().fileCommands().setFileChooser(m_fileChooser);
    mainWindow().activateWindow();
    if (!QTest::qWaitForWindowExposed(&mainWindow()))
        qFatal("the main window was not shown");
    // The first week is still opening after start() returns. qWaitFor keeps processing events
    // until it is done, so tests don't begin on a half-loaded schedule.
    if (!QTest::qWaitFor([this] { return !m_app->isOpeningFirstWeek(); }))
        qFatal("the first week never opened");
    // Moves the start-up messages aside and leaves the recorder empty, so a test sees only what
    // its own actions caused.
    m_startupMessages = std::exchange(m_messages.shown, {});
}

MainWindowHarness::~MainWindowHarness() = default;

MainWindow& MainWindowHarness::mainWindow() {
    return m_app->mainWindow();
}

ScheduleView& MainWindowHarness::view() {
    return m_app->view();
}

ScheduleCommands& MainWindowHarness::commands() {
    return m_app->commands();
}

void MainWindowHarness::setWeekday(Weekday day, const std::vector<ScheduleEvent>& events) {
    ScheduleTable& table = commands().state().tables.weekday(day);
    for (std::size_t i = 0; i < events.size(); ++i)
        table.row(static_cast<int>(i) + 1) = events[i];
    // The count makes the written rows the table's content: three events fill rows 1 to 3, and an
    // empty vector gives a count of 0. The reload comes last because the list must pick up the
    // finished table.
    table.setCount(static_cast<int>(events.size()));
    commands().context().reloadShownWeekday();
}

std::vector<ScheduleEvent> MainWindowHarness::weekdayEvents(Weekday day) {
    const ScheduleTable& table = commands().state().tables.weekday(day);
    std::vector<ScheduleEvent> events;
    for (int r = 1; r <= table.count(); ++r)
        events.push_back(table.row(r));
    return events;
}

int MainWindowHarness::rowCount() {
    return view().model()->rowCount();
}

QString MainWindowHarness::cell(int row, ListColumn column) {
    return view().model()->index(row, static_cast<int>(column)).data().toString();
}

QString MainWindowHarness::rowText(int row) {
    QStringList texts;
    // Starts at 1 to leave out column 0.
    for (int c = 1; c < kListColumnCount; ++c)
        texts.append(cell(row, static_cast<ListColumn>(c)));
    return texts.join(u'|');
}

QPoint MainWindowHarness::cellCentre(int row, ListColumn column) {
    const QModelIndex index = view().model()->index(row, static_cast<int>(column));
    // Scrolling comes first because visualRect gives viewport coordinates, which change with the
    // scroll position.
    view().scrollTo(index);
    return view().visualRect(index).center();
}

void MainWindowHarness::click(int row, ListColumn column, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(view().viewport(), Qt::LeftButton, modifiers, cellCentre(row, column));
}

void MainWindowHarness::doubleClick(int row, ListColumn column) {
    // Press, release, the double-click press, release: as a real double-click arrives.
    const QPoint point = cellCentre(row, column);
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(view().viewport(), Qt::LeftButton, {}, point);
}

void MainWindowHarness::press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = view().inPlaceEditor();
    if (target == nullptr)
        target = &view();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void MainWindowHarness::typeText(const QString& text) {
    for (const QChar ch : text) {
        // Looked up again for each character, since a key may open or close the in-place editor
        // and the following ones must go to whichever widget then takes input.
        QWidget* target = view().inPlaceEditor();
        if (target == nullptr)
            target = &view();
        QTest::keyClick(target, ch.toLatin1());
    }
}

QMenu* MainWindowHarness::openContextMenu(QPoint viewportPoint) {
    QWidget* viewport = view().viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, viewportPoint,
                            viewport->mapToGlobal(viewportPoint));
    // sendEvent delivers at once, so a menu opened by the handler is already the active popup on
    // the next line. The result is null if no popup is open or it isn't a QMenu.
    QApplication::sendEvent(viewport, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void MainWindowHarness::chooseMenuItem(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text) {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
            return;
        }
    }
    qFatal("no menu item %s", qPrintable(text));
}

QAction* MainWindowHarness::menuAction(const QString& menuTitle, const QString& itemText) {
    for (QAction* top : mainWindow().menuBar()->actions()) {
        if (top->text() != menuTitle || top->menu() == nullptr)
            continue;
        // A text without a key hint names the item whatever hint it shows.
        for (QAction* item : top->menu()->actions()) {
            // For an item "Open\tCtrl+O", the text "Open" matches by the part before the tab, but
            // "Open\tCtrl+S" does not match.
            const QString text =
                itemText.contains(u'\t') ? item->text() : item->text().section(u'\t', 0, 0);
            if (text == itemText)
                return item;
        }
    }
    return nullptr;
}

ModalDialogCloser::ModalDialogCloser() {
    m_timer.setInterval(5);
    // A dialog's exec() runs its own event loop, which still fires this timer, so reject() can end
    // a dialog that blocks the test.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            closed.append(QString::fromLatin1(dialog->metaObject()->className()));
            dialog->reject();
        }
    });
    m_timer.start();
}

} // namespace qm530::test
