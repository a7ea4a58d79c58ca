/*
 * Carries a whole week between a schedule file and a CSV file. Both commands load the schedule
 * file through the shared store and return a failed report at the first thing that goes wrong.
 * exportWeek writes the loaded tables out; importWeek reads the CSV, builds a preview, gets
 * consent from --yes or the confirmation, and only then changes the loaded state and has the store
 * replace the file. Up to that replacement an import works in memory, so a bad CSV or a refusal
 * leaves the schedule file as it was.
 */
#include "cli/CsvCommands.h"

#include "adapters/files/WeekCsvFiles.h"
#include "cli/TextConversions.h"
#include "core/csv/ImportPreview.h"
#include "core/csv/WeekCsv.h"
#include "core/schedule/TableListSync.h"

#include <QFileInfo>

#include <algorithm>

namespace qm530::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// A message box's lines as one line of standard error.
std::string oneLine(std::string text) {
    // "first\nsecond" becomes "first second", which keeps a failure to the single line that
    // printReport promises.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The minutes must not be negative: the cast to an unsigned type would turn -1 into a huge number.
QJsonArray minutesJson(const std::vector<int>& minutes) {
    QJsonArray list;
    for (const int minute : minutes)
        list.append(fromUtf8(minuteText(static_cast<std::size_t>(minute))));
    return list;
}

QJsonArray previewJson(const ImportPreview& preview) {
    QJsonArray weekdays;
    for (const WeekdayChange& change : preview)
        weekdays.append(QJsonObject{
            {u"weekday"_s, fromUtf8(std::string(weekdayName(change.day)))},
            {u"rowsNow"_s, change.rowsNow},
            {u"rowsAfter"_s, change.rowsAfter},
            {u"added"_s, minutesJson(change.added)},
            {u"removed"_s, minutesJson(change.removed)},
            {u"changed"_s, minutesJson(change.changed)},
        });
    return weekdays;
}

// QFileInfo::exists follows links and is false for a link whose target is missing. The second test
// makes such a link count as existing, so it too needs --force.
bool exists(const std::string& path) {
    const QFileInfo info(fromPath(path));
    return info.exists() || info.isSymLink();
}

} // namespace

CommandReport CsvCommands::exportWeek(const Request& request) {
    auto loaded = m_files.load(request.file);
    if (auto* failed = std::get_if<Failure>(&loaded))
        return CommandReport::failed(*failed);
    // The state belongs to the unique_ptr inside loaded, so this reference is good only as long as
    // loaded is.
    const ScheduleState& state = *std::get<std::unique_ptr<ScheduleState>>(loaded);
    // Tested after the load, so an unreadable schedule file is reported before an existing CSV
    // file.
    if (exists(request.csv) && !request.force)
        return CommandReport::failed(
            Failure{ExitStatus::FileError, "The CSV file was not written",
                    request.csv + " exists already; use --force to replace it."});

    const WeekCsvExport exported = exportWeekCsv(state.tables);
    if (const auto failed = writeWeekCsvFile(request.csv, exported.text))
        return CommandReport::failed(
            Failure{ExitStatus::FileError, "The CSV file was not written", oneLine(failed->text)});

    CommandReport report;
    QJsonObject events;
    int total = 0;
    for (const Weekday day : kAllWeekdays) {
        const int count = state.tables.weekday(day).count();
        events.insert(fromUtf8(std::string(weekdayName(day))), count);
        total += count;
    }
    // The total counts table rows, and rows without a readable time are taken off: 120 rows with 2
    // skipped are reported as 118 events.
    report.text = "The week of " + request.file + " written to " + request.csv + ": " +
                  std::to_string(total - exported.skippedRows) + " events.\n";
    if (exported.skippedRows > 0)
        report.text +=
            std::to_string(exported.skippedRows) + " rows without a readable time were left out.\n";
    report.json = {{u"file"_s, fromPath(request.file)},
                   {u"csv"_s, fromPath(request.csv)},
                   {u"events"_s, events},
                   {u"skippedRows"_s, exported.skippedRows}};
    return report;
}

// The order of the steps matters: the preview must be taken before the week is changed, and the
// change must wait for consent.
CommandReport CsvCommands::importWeek(const Request& request, const Confirmation& confirm) {
    auto loaded = m_files.load(request.file);
    if (auto* failed = std::get_if<Failure>(&loaded))
        return CommandReport::failed(*failed);
    ScheduleState& state = *std::get<std::unique_ptr<ScheduleState>>(loaded);
    // The week as the window shows it once opened: the preview reads the list.
    reloadShownWeekday(state.tables, state.list);
    // A CSV file that cannot be used ends the command here, before the state has been given any of
    // its rows.
    auto read = readWeekCsvFile(request.csv);
    if (const auto* failed = std::get_if<UserMessage>(&read))
        return CommandReport::failed(
            Failure{ExitStatus::FileError, "Nothing was imported", oneLine(failed->text)});
    const ImportedWeek& week = std::get<ImportedWeek>(read);

    const ImportPreview preview = importPreview(state, week);
    std::string shown = importPreviewTable(preview);
    // Tells the user what was merged before the question is asked; an empty notice adds no line.
    if (const std::string notice = week.notice(); !notice.empty())
        shown += "Merged on import: " + notice + "\n";
    CommandReport report;
    // Starts with written as false, so a refused or failed import still reports its preview and
    // says that nothing was stored. Only a successful replacement turns it to true.
    report.json = {{u"file"_s, fromPath(request.file)},
                   {u"csv"_s, fromPath(request.csv)},
                   {u"weekdays"_s, previewJson(preview)},
                   {u"notice"_s, fromUtf8(week.notice())},
                   {u"written"_s, false}};
    report.text = shown;
    if (!request.yes) {
        // Sets status and failure together on the report being built, then returns a copy of it
        // with the preview still inside.
        const auto refused = [&report](const std::string& reason) {
            report.status = ExitStatus::UsageError;
            report.failure = Failure{ExitStatus::UsageError, "Nothing was imported", reason};
            return report;
        };
        // An empty std::function tests as false; calling it would throw, so this check has to come
        // before the call below.
        if (!confirm)
            return refused("import replaces the week of " + request.file +
                           "; without a terminal to ask, it needs --yes.");
        if (!confirm(shown,
                     "Replace the week of " + request.file + " with " + request.csv + "? [y/N] "))
            return refused("not confirmed.");
        report.text.clear(); // shown already
    }

    // The qualified name is needed: inside this method plain importWeek finds the member and hides
    // the function of the namespace.
    qm530::importWeek(state, week);
    if (auto failed = m_files.replace(state, request.file)) {
        // Here written stays false, and the store's own status decides the exit code.
        report.status = failed->status;
        report.failure = std::move(*failed);
        return report;
    }
    // Appended, not assigned: with --yes the preview still stands in text and is printed above
    // this line, while after a confirmation this line stands alone.
    report.text += "The week of " + request.csv + " written to " + request.file + ".\n";
    report.json.insert(u"written"_s, true);
    return report;
}

} // namespace qm530::cli
