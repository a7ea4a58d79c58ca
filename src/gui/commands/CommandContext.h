#pragma once

#include "adapters/printer/SchedulePrinter.h"
#include "core/schedule/Weekday.h"
#include "gui/commands/WeekHistory.h"

#include <QObject>

#include <optional>

class QWidget;

namespace qm530 {

class AppSettings;
class MessageBoxes;
class ScheduleDocument;
class ScheduleView;
struct ScheduleState;
struct UserMessage;

// What every command group shares: the week's state and the list that shows
// it, the history of its changes, the message boxes, the printer of the run
// and the parent of the dialogs; and the two notices a command gives the
// window (the state changed, a line for the status bar).
class CommandContext final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommandContext)

public:
    // Dialogs open over dialogParent.
    CommandContext(ScheduleState& state, ScheduleDocument& document, MessageBoxes& messages,
                   AppSettings& settings, QWidget* dialogParent);

    // The list that shows the state's rows; set once, before any command runs.
    void setView(ScheduleView& view) { m_view = &view; }

    ScheduleState& state() { return m_state; }
    ScheduleView& view() { return *m_view; }
    ScheduleDocument& document() { return m_document; }
    WeekHistory& history() { return m_history; }
    MessageBoxes& messages() { return m_messages; }
    AppSettings& settings() { return m_settings; }
    // Print starts from what Print Setup chose.
    SchedulePrinter& printer() { return m_printer; }
    QWidget* dialogParent() const { return m_dialogParent; }

    void showMessage(const std::optional<UserMessage>& message);
    // Before a command reads, writes or leaves the week: the text typed in the
    // list's editor is stored as Enter would. False when it was refused (the
    // editor stays open with the reason) and the command must not run.
    bool settleEditor();
    // Closes the editor, loads the current weekday's table into the list and shows it.
    void reloadShownWeekday();
    // The list's rows, edits not yet committed included, into the shown weekday's table.
    void commitShownList();
    // Commits the list, then shows the weekday's table.
    void showWeekday(Weekday day);

    void reportStateChanged() { Q_EMIT stateChanged(); }
    void reportStatus(const QString& text) { Q_EMIT statusMessage(text); }

Q_SIGNALS:
    // After every change of the schedule state, so the window re-evaluates its
    // check marks.
    void stateChanged();
    // One line for the status bar that stops nobody: what Time setting sent,
    // what a rebuild, paste or Auto Setup merged or removed, why a typed entry
    // was refused (an empty text takes that back).
    void statusMessage(const QString& text);

private:
    ScheduleState& m_state;
    ScheduleDocument& m_document;
    MessageBoxes& m_messages;
    AppSettings& m_settings;
    QWidget* m_dialogParent = nullptr;
    ScheduleView* m_view = nullptr;
    SchedulePrinter m_printer;
    WeekHistory m_history{*this};
};

} // namespace qm530
