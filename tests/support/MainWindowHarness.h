#pragma once

#include "RecordingMessageBoxes.h"
#include "ScriptedFileChooser.h"
#include "adapters/settings/AppSettings.h"
#include "core/schedule/ListRows.h"
#include "core/schedule/ScheduleEvent.h"
#include "core/schedule/Weekday.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/DeviceCommands.h"
#include "gui/commands/DocumentCommands.h"
#include "gui/commands/EditCommands.h"
#include "gui/commands/ScheduleCommands.h"
#include "gui/commands/ScheduleDocument.h"
#include "gui/commands/WeekCommands.h"
#include "gui/commands/WeekHistory.h"
#include "gui/mainwindow/TimerApplication.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace qm530 {
class MainWindow;
class ScheduleView;
} // namespace qm530

namespace qm530::test {

// A table event from a 24-hour "hh:mm" and its other texts; channels "1"/"0".
ScheduleEvent tableEvent(const std::string& hhmm, const std::string& melodyVoice = {},
                         const std::string& selection = "0", const std::string& ac = {},
                         const std::string& channels = "0000");

// The real main window, started as the program starts it, with recorded
// message boxes and a settings file of its own.
class MainWindowHarness final {
public:
    MainWindowHarness();
    ~MainWindowHarness();

    TimerApplication& app() { return *m_app; }
    MainWindow& mainWindow();
    ScheduleView& view();
    ScheduleCommands& commands();
    // Messages shown since start-up (those of start-up itself are in startupMessages).
    std::vector<UserMessage>& shownMessages() { return m_messages.shown; }
    AppSettings& settings() { return *m_settings; }
    // The recorded boxes: the questions asked, and the answers to give.
    RecordingMessageBoxes& messages() { return m_messages; }
    // Answers the Open and Save dialogs (cancelled unless a test sets an answer).
    ScriptedFileChooser& fileChooser() { return m_fileChooser; }
    const std::vector<UserMessage>& startupMessages() const { return m_startupMessages; }

    // Puts events into a weekday's table; the shown weekday is reloaded.
    void setWeekday(Weekday day, const std::vector<ScheduleEvent>& events);
    // The table of a weekday as texts, after the list was committed by a command.
    std::vector<ScheduleEvent> weekdayEvents(Weekday day);

    int rowCount();
    QString cell(int row, ListColumn column);
    // The visible texts of columns 1..9 of a row, joined by "|".
    QString rowText(int row);
    QPoint cellCentre(int row, ListColumn column);

    void click(int row, ListColumn column = ListColumn::Id, Qt::KeyboardModifiers modifiers = {});
    void doubleClick(int row, ListColumn column);
    // A key as the user presses it: to the widget that has the keyboard.
    void press(int key, Qt::KeyboardModifiers modifiers = {});
    void typeText(const QString& text);
    // Right-click at a point of the list; returns the context menu that opened.
    QMenu* openContextMenu(QPoint viewportPoint);
    void chooseMenuItem(QMenu& menu, const QString& text);
    // A menu bar item by the texts of its menu and item.
    QAction* menuAction(const QString& menuTitle, const QString& itemText);

private:
    RecordingMessageBoxes m_messages;
    ScriptedFileChooser m_fileChooser;
    std::vector<UserMessage> m_startupMessages;
    QTemporaryDir m_dir;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<TimerApplication> m_app;
};

// Closes every modal dialog as soon as it opens (a command's dialog would
// otherwise wait for a user) and records the class names of those it closed.
class ModalDialogCloser final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModalDialogCloser)

public:
    ModalDialogCloser();
    QStringList closed;

private:
    QTimer m_timer;
};

} // namespace qm530::test
