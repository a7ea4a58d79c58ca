/*
 * Runs the commands that move weekday tables between a schedule file and the device, and turns
 * each outcome into a report with text, JSON and a status. Sending and comparing load the file
 * first, so a file that does not load ends the command before the device is touched. Receiving
 * settles its target and loads the tables to fill before it reads the device, and writes only
 * after a whole read. The first failure ends a command, but one found while verifying keeps the
 * report of what was sent.
 */
#include "cli/ScheduleCommands.h"

#include "cli/TextConversions.h"
#include "core/storage/BackupFileName.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace qm530::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

int eventCount(const WeekTables& tables, Weekday day) {
    return tables.weekday(day).count();
}

} // namespace

// Uploads into fresh tables, so the intended ones stay as they are and the other side of each
// comparison comes from the device. A weekday that did not arrive makes the upload fail, so it
// cannot pass for an empty one here. The result has an entry for each weekday asked for, equal
// ones included, which is why callers ask anyDifference instead of testing for an empty list.
std::variant<std::vector<WeekdayDifferences>, Failure>
ScheduleCommands::compareWithDevice(const WeekTables& intended, const std::vector<Weekday>& days) {
    const auto held = std::make_unique<WeekTables>();
    if (auto failed = m_device.upload(*held, days))
        return *failed;
    std::vector<WeekdayDifferences> compared;
    for (Weekday day : days)
        compared.push_back({day, compareWeekday(intended.weekday(day), held->weekday(day))});
    return compared;
}

// Takes one exchange, or two with verify: the download, then an upload of the same weekdays to
// compare with the tables just sent. The report is filled in between, so it already tells of the
// sending when the check ends badly.
CommandReport ScheduleCommands::send(const Request& request) {
    auto loaded = m_files.load(request.file);
    if (auto* failed = std::get_if<Failure>(&loaded))
        return CommandReport::failed(*failed);
    const ScheduleState& state = *std::get<std::unique_ptr<ScheduleState>>(loaded);
    if (auto failed = m_device.download(state.tables, request.days))
        return CommandReport::failed(*failed);

    CommandReport report;
    report.text = "Downloading complete: " + weekdayListText(request.days) + " of " + request.file +
                  " sent to " + m_device.portPath().toStdString() + ".\n";
    report.json = {{u"file"_s, fromPath(request.file)},
                   {u"port"_s, m_device.portPath()},
                   {u"sent"_s, weekdaysJson(request.days)}};
    if (!request.verify)
        return report;

    auto compared = compareWithDevice(state.tables, request.days);
    // The failure is added to the report at hand, since a new one from CommandReport::failed would
    // lose the text and JSON about the weekdays sent.
    if (auto* failed = std::get_if<Failure>(&compared)) {
        // The schedule went out; only its check failed.
        report.status = failed->status;
        report.failure = Failure{failed->status, failed->message, "verifying: " + failed->reason};
        return report;
    }
    const auto& differences = std::get<std::vector<WeekdayDifferences>>(compared);
    report.text += differenceLines(differences) + verificationSummary(differences) + "\n";
    report.json.insert(u"verified"_s, !anyDifference(differences));
    report.json.insert(u"differences"_s, differencesJson(differences));
    // A difference is not a Failure: both exchanges worked, so the report keeps its text and JSON
    // and only the status changes.
    if (anyDifference(differences))
        report.status = ExitStatus::Different;
    return report;
}

std::variant<std::string, Failure> ScheduleCommands::receiveTarget(const std::string& given) const {
    // A name ending in "/" is a folder, made when missing (a backup run's first).
    const bool namesFolder = !given.empty() && given.back() == '/';
    // stat() of "file/" fails with ENOTDIR: look at the name without its slashes.
    const std::string bare = given.substr(0, given.find_last_not_of('/') + 1);
    // For "/backup/" the last other character is at 6, so bare is the first 7, "/backup". For "/"
    // none is found, npos + 1 wraps to 0 and bare is empty, so the name is used as given.
    const QFileInfo info(fromPath(bare.empty() ? given : bare));
    if (namesFolder && !info.isDir()) {
        // It is no folder, so whatever exists here is something else. isSymLink() adds the link
        // whose target is gone, which exists() reports as missing.
        if (info.exists() || info.isSymLink())
            return Failure{ExitStatus::FileError, "The schedule was not saved",
                           given + " is not a folder."};
        if (!QDir().mkpath(info.filePath()))
            return Failure{ExitStatus::FileError, "The schedule was not saved",
                           "the folder " + given + " could not be made."};
    }
    // Asks the file system afresh, since info may still hold what it read before the folder was
    // made. A folder named without the slash gets past this test too; any other name is the target
    // file itself.
    if (!QFileInfo(fromPath(given)).isDir())
        return given;
    const QDateTime now = QDateTime::currentDateTime();
    // Exact only to the minute, so two backups within one minute ask with the same time, and the
    // callback below has to report the names already taken.
    const BackupTime time{now.date().year(), now.date().month(), now.date().day(),
                          now.time().hour(), now.time().minute()};
    const QDir folder(info.filePath());
    const std::string name = freeBackupFileName(time, [&folder](const std::string& candidate) {
        const QFileInfo file(folder.filePath(QString::fromStdString(candidate)));
        return file.exists() || file.isSymLink();
    });
    return toPath(folder.filePath(QString::fromStdString(name)));
}

// Fills the tables of an existing file or of the template with the weekdays read, then saves them.
// The refusals come before the upload because reading the device is the slow step. With --force, a
// file holding all seven weekdays and a request for Monday alone ends with a new Monday and its
// own other six.
CommandReport ScheduleCommands::receive(const Request& request) {
    auto chosen = receiveTarget(request.file);
    if (auto* failed = std::get_if<Failure>(&chosen))
        return CommandReport::failed(*failed);
    const std::string target = std::get<std::string>(chosen);
    const QFileInfo existing(fromPath(target));
    // A link whose target is gone counts as taken, so it too is refused without --force.
    const bool replacing = existing.exists() || existing.isSymLink();
    if (replacing && !request.force)
        return CommandReport::failed(
            Failure{ExitStatus::FileError, "The schedule was not saved",
                    target + " exists already; use --force to replace its rows."});
    // A week read for nothing takes a minute at 9600: ask the file system first.
    if (auto failed = m_files.checkWritable(target, replacing))
        return CommandReport::failed(*failed);
    // A file replaced keeps the weekdays that are not read.
    auto loaded = replacing ? m_files.load(target) : m_files.loadTemplate();
    if (auto* failed = std::get_if<Failure>(&loaded))
        return CommandReport::failed(*failed);
    ScheduleState& state = *std::get<std::unique_ptr<ScheduleState>>(loaded);

    // Only a whole read goes into the file.
    if (auto failed = m_device.upload(state.tables, request.days)) {
        // The weekdays that did arrive are only in the loaded state, which is dropped here, so the
        // file is still as it was.
        if (failed->status == ExitStatus::DeviceError)
            failed->reason += " Nothing was written to " + target + ".";
        return CommandReport::failed(*failed);
    }
    // writeNew checks again that the name is free, as another program may have taken it during the
    // upload.
    if (auto failed = replacing ? m_files.replace(state, target) : m_files.writeNew(state, target))
        return CommandReport::failed(*failed);

    CommandReport report;
    QJsonObject events;
    std::string counts;
    for (Weekday day : request.days) {
        const int count = eventCount(state.tables, day);
        events.insert(fromUtf8(std::string(weekdayName(day))), count);
        counts += "  " + std::string(weekdayName(day)) + ": " + std::to_string(count) +
                  (count == 1 ? " event\n" : " events\n");
    }
    report.text = "Uploading complete: " + weekdayListText(request.days) + " written to " + target +
                  (replacing ? " (rows replaced).\n" : " (new file).\n") + counts;
    report.json = {{u"file"_s, fromPath(target)},
                   {u"port"_s, m_device.portPath()},
                   {u"received"_s, weekdaysJson(request.days)},
                   {u"events"_s, events},
                   {u"replaced"_s, replacing}};
    return report;
}

// Changes neither side: the file is only loaded, and the device is read into tables that are
// thrown away. A difference gives the status Different, so a script can tell it from a failed
// comparison.
CommandReport ScheduleCommands::diff(const Request& request) {
    auto loaded = m_files.load(request.file);
    if (auto* failed = std::get_if<Failure>(&loaded))
        return CommandReport::failed(*failed);
    const ScheduleState& state = *std::get<std::unique_ptr<ScheduleState>>(loaded);
    auto compared = compareWithDevice(state.tables, request.days);
    if (auto* failed = std::get_if<Failure>(&compared))
        return CommandReport::failed(*failed);
    const auto& differences = std::get<std::vector<WeekdayDifferences>>(compared);

    CommandReport report;
    const bool different = anyDifference(differences);
    report.status = different ? ExitStatus::Different : ExitStatus::Success;
    report.text = differenceLines(differences);
    if (!different)
        report.text +=
            weekdayListText(request.days) + ": the device holds what " + request.file + " holds.\n";
    else
        report.text += verificationSummary(differences) + "\n";
    report.json = {{u"file"_s, fromPath(request.file)},
                   {u"port"_s, m_device.portPath()},
                   {u"compared"_s, weekdaysJson(request.days)},
                   {u"equal"_s, !different},
                   {u"differences"_s, differencesJson(differences)}};
    return report;
}

// Goes ahead on --yes without asking. Otherwise an empty confirm, which would throw if called, is
// refused first, and any answer but true ends the command before the device is touched.
CommandReport ScheduleCommands::clear(const Request& request, const Confirmation& confirm) {
    if (!request.yes) {
        if (!confirm)
            return CommandReport::failed(
                Failure{ExitStatus::UsageError, "ALL Clear not sent",
                        "clear empties all eight tables of the device; without a terminal to "
                        "ask, it needs --yes."});
        if (!confirm("Empty all eight tables of the device on " +
                     m_device.portPath().toStdString() + "? [y/N] "))
            return CommandReport::failed(
                Failure{ExitStatus::UsageError, "ALL Clear not sent", "not confirmed."});
    }
    if (auto failed = m_device.clearAll())
        return CommandReport::failed(*failed);
    CommandReport report;
    report.text = "Downloading complete: all eight tables of the device on " +
                  m_device.portPath().toStdString() + " are empty.\n";
    report.json = {{u"port"_s, m_device.portPath()}, {u"cleared"_s, true}};
    return report;
}

} // namespace qm530::cli
