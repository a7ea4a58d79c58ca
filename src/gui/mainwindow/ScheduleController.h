#pragma once

#include "adapters/printer/SchedulePrinter.h"
#include "core/csv/WeekCsv.h"
#include "core/schedule/SerialSpeed.h"
#include "core/schedule/Weekday.h"
#include "core/week/WeekdayCopy.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace qm530 {

class AppSettings;
class CommandActions;
class DeviceCommands;
class CsvFileChooser;
class MessageBoxes;
class ScheduleDocument;
class ScheduleFileCommands;
class ScheduleView;
struct MergeReport;
struct ScheduleState;
struct WeekSnapshot;
struct UserMessage;

// Runs the program's commands on the schedule: it owns the week, the clip,
// the serial speed, the printer and the file commands, and brings the list
// view in step after each command. The view shows and edits rows only.
class ScheduleController final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleController)

public:
    // Dialogs open over dialogParent.
    ScheduleController(ScheduleDocument& document, MessageBoxes& messages, AppSettings& settings,
                       QWidget* dialogParent);
    ~ScheduleController() override;

    // The list that shows the state's rows; set once, before any command runs.
    void setView(ScheduleView& view);
    // Connects every command id of the schedule to its handler.
    void bindCommands(CommandActions& actions);

    ScheduleState& state() { return *m_state; }
    const ScheduleState& state() const { return *m_state; }
    ScheduleDocument& document() { return m_document; }
    // The printer of the run: Print starts from what Print Setup chose.
    SchedulePrinter& printer() { return m_printer; }
    // New, Open and Save; tests answer their file dialogs.
    ScheduleFileCommands& fileCommands();
    // Time setting, Download, Upload and the device backup.
    DeviceCommands& device() { return *m_device; }

    // Start-up, before the window shows: the list's columns and font.
    void setUpList();
    // Start-up, once the window shows: File New, and the first weekday shown.
    void initialUpdate();
    // Closes the editor, loads the current weekday's table into the list and shows it.
    void reloadShownWeekday();

    // Before the week is replaced or the program ends: asks whether unsaved
    // changes are saved first. False when the user cancelled or the save failed.
    bool settleUnsavedChanges();

    // --- Commands ---
    void fileNew();
    void fileOpen();
    // A file named on the command line; true when it replaced the week.
    bool openFile(const QString& path);
    // A file of the recent-file list; one that is gone leaves the list.
    void openRecentFile(const QString& path);
    bool fileSave();
    void filePrint();
    void filePrintSetup();
    void autoSet();
    void showWeekday(Weekday day);
    void insertEvent();
    void modify();
    void deleteEvents();
    void selectAll();
    void copy();
    void cut();
    void paste();
    // A click on a column header.
    void rebuildByTime();
    void chooseBaudrate(SerialSpeed::Choice choice);
    void undo();
    void redo();

    // --- The week at a glance ---
    // Shows the weekday and selects its row (from 0; -1 selects nothing).
    void showEventRow(Weekday day, int row);
    // The dialog, then copyWeekdayTo with its choice.
    void copyWeekdayTo();
    // Changes the week: the shown weekday into each target, in one step.
    void copyWeekdayTo(const std::vector<Weekday>& targets, CopyMode mode);
    void filePrintWeek();
    SchedulePrinter::Outcome printWeek(bool withLists);
    void exportCsv();
    // The file, its preview, then importWeek.
    void importCsv();
    // Changes the week: all seven weekdays replaced, in one step. False when
    // that changed nothing (no step is kept).
    bool importWeek(const ImportedWeek& week);

    // Tests answer the CSV file dialogs and the import preview.
    void setCsvFileChooser(std::unique_ptr<CsvFileChooser> chooser);
    using ImportConfirmation =
        std::function<bool(const std::array<WeekdayRowChange, 7>& changes, const QString& notice)>;
    void setImportConfirmation(ImportConfirmation confirm) { m_confirmImport = std::move(confirm); }

Q_SIGNALS:
    // After every change of the schedule state, so the window re-evaluates its
    // check marks.
    void stateChanged();
    // One line for the status bar that stops nobody: what Time setting sent,
    // what a rebuild, paste or Auto Setup merged or removed, why a typed entry
    // was refused (an empty text takes that back).
    void statusMessage(const QString& text);

private:
    void showMessage(const std::optional<UserMessage>& message);
    // Runs a user action on the week and keeps it in the history when it
    // changed anything; true when it did.
    bool recordChange(const QString& what, const std::function<void()>& action);
    // The week as the history step left it, shown in the list.
    void showSnapshot(const WeekSnapshot& snapshot);
    // The merge notice in the status bar, offering Ctrl+Z when undoable.
    void reportMerges(const MergeReport& report, bool undoable);

    ScheduleDocument& m_document;
    MessageBoxes& m_messages;
    AppSettings& m_settings;
    QWidget* m_dialogParent = nullptr;
    ScheduleView* m_view = nullptr;
    std::unique_ptr<ScheduleState> m_state;
    DeviceCommands* m_device = nullptr;
    SchedulePrinter m_printer;
    // Made at the first file command; removes the data source with the controller.
    std::unique_ptr<ScheduleFileCommands> m_fileCommands;
    std::unique_ptr<CsvFileChooser> m_csvChooser;
    ImportConfirmation m_confirmImport;
};

} // namespace qm530
