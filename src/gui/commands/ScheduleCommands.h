#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace qm530 {

class AppSettings;
class CommandContext;
class DeviceCommands;
class DocumentCommands;
class EditCommands;
class MessageBoxes;
class ScheduleDocument;
class ScheduleView;
class WeekCommands;
class WeekHistory;
struct ScheduleState;

// The week's schedule state and the command groups that run on it; the list
// view shows and edits rows only. Which command id runs which handler is
// bound in one place beside the window (see bindCommands).
class ScheduleCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleCommands)

public:
    // Dialogs open over dialogParent.
    ScheduleCommands(ScheduleDocument& document, MessageBoxes& messages, AppSettings& settings,
                     QWidget* dialogParent);
    ~ScheduleCommands() override;

    // The list that shows the state's rows, made once, before any command runs.
    // Its header clicks sort by time, and its in-place edits are history steps.
    ScheduleView& createView(QWidget* parent);

    // View > 24-Hour Clock: the list's times on the other clock, kept in the
    // settings for the next start. What is stored does not change.
    void toggleTwentyFourHourClock();

    ScheduleState& state() { return *m_state; }
    ScheduleDocument& document();
    CommandContext& context() { return *m_context; }
    WeekHistory& history();
    EditCommands& edit() { return *m_edit; }
    WeekCommands& week() { return *m_week; }
    DocumentCommands& documents() { return *m_documents; }
    DeviceCommands& device() { return *m_device; }

Q_SIGNALS:
    // The context's, handed on: the window needs to know no more of the groups.
    void stateChanged();
    void statusMessage(const QString& text);

private:
    std::unique_ptr<ScheduleState> m_state;
    // Declared before the groups that share it, so that it goes after them.
    std::unique_ptr<CommandContext> m_context;
    std::unique_ptr<EditCommands> m_edit;
    std::unique_ptr<WeekCommands> m_week;
    std::unique_ptr<DocumentCommands> m_documents;
    std::unique_ptr<DeviceCommands> m_device;
};

} // namespace qm530
