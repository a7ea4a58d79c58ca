#pragma once

#include "adapters/printer/SchedulePrinter.h"
#include "core/csv/ImportPreview.h" // and the week it previews
#include "core/schedule/Weekday.h"
#include "core/week/WeekdayCopy.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace qm530 {

class CommandContext;
class CsvFileChooser;

// The commands over the whole week: showing an event the overview points at,
// Copy Weekday To, Print Week, and the CSV export and import. A change of the
// week is one step of the history.
class WeekCommands final {
    Q_DISABLE_COPY_MOVE(WeekCommands)

public:
    explicit WeekCommands(CommandContext& context);
    ~WeekCommands();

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
        std::function<bool(const ImportPreview& changes, const QString& notice)>;
    void setImportConfirmation(ImportConfirmation confirm) { m_confirmImport = std::move(confirm); }

private:
    CommandContext& m_context;
    std::unique_ptr<CsvFileChooser> m_csvChooser;
    ImportConfirmation m_confirmImport;
};

} // namespace qm530
