/*
 * Turns a command's finished result into what the process prints and the code it exits with.
 * Commands fill a CommandReport, with the helpers here for compared weekdays and weekday lists,
 * and printReport writes it out: text or one JSON object to standard output, a failure to standard
 * error. The text and JSON forms of a comparison walk the same list in the same order, so they
 * name the same minutes. Nothing is kept between calls.
 */
#include "cli/CommandReport.h"

#include "cli/TextConversions.h"
#include "core/schedule/EventFields.h"

#include <QJsonDocument>

#include <cstdio>

namespace qm530::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// No event gives JSON null, so a difference still carries the key for the side that has nothing.
// Keys and members come from kEventFields, so a field added to that table shows up here by itself.
QJsonValue eventJson(const std::optional<ScheduleEvent>& event) {
    if (!event)
        return QJsonValue::Null;
    QJsonObject object;
    for (const EventField& field : kEventFields) {
        const QString value = fromUtf8((*event).*field.member);
        // The key is passed with its length, so it needs no terminating zero. Time texts lose the
        // blanks around them; other fields go out as stored.
        object.insert(QLatin1StringView(field.reportKey.data(),
                                        static_cast<qsizetype>(field.reportKey.size())),
                      field.kind == FieldKind::Time ? value.trimmed() : value);
    }
    return object;
}

const char* statusName(ExitStatus status) {
    switch (status) {
    case ExitStatus::Success:
        return "success";
    case ExitStatus::Different:
        return "different";
    case ExitStatus::UsageError:
        return "usage error";
    case ExitStatus::PortError:
        return "port error";
    case ExitStatus::DeviceError:
        return "device error";
    case ExitStatus::FileError:
        return "file error";
    }
    // Reached only by a value outside the enumerators; without a default above, the compiler can
    // warn when a new status has no name.
    return "";
}

} // namespace

// The report takes its status from the failure, so the exit code and the error line agree. text
// and json stay empty.
CommandReport CommandReport::failed(Failure failure) {
    CommandReport report;
    report.status = failure.status;
    report.failure = std::move(failure);
    return report;
}

int printReport(const CommandReport& report, const char* command, bool json) {
    if (json) {
        // Works on a copy, as the report is const. insert replaces an equal key, so a command's
        // own JSON must not use command, exit or status, nor message or reason when it can fail.
        QJsonObject object = report.json;
        object.insert(u"command"_s, QString::fromLatin1(command));
        object.insert(u"exit"_s, exitCode(report.status));
        object.insert(u"status"_s, QString::fromLatin1(statusName(report.status)));
        if (report.failure) {
            object.insert(u"message"_s, fromUtf8(report.failure->message));
            object.insert(u"reason"_s, fromUtf8(report.failure->reason));
        }
        std::fputs(QJsonDocument(object).toJson(QJsonDocument::Indented).constData(), stdout);
    } else if (!report.text.empty()) {
        std::fputs(report.text.c_str(), stdout);
        // back() needs the check above that the text is not empty. A text that already ends its
        // last line gets no blank line after it.
        if (report.text.back() != '\n')
            std::fputc('\n', stdout);
    }
    // Flushed before the error line, so that on a shared terminal the result comes first.
    std::fflush(stdout);
    if (report.failure) {
        std::string line = "qm530ctl: " + report.failure->message;
        // With a reason the line reads "qm530ctl: Nothing was imported: not confirmed."; without
        // one the second colon is left out.
        if (!report.failure->reason.empty())
            line += ": " + report.failure->reason;
        std::fputs((line + "\n").c_str(), stderr);
    }
    // Taken from status and not from failure, so a report can end as Different without an error
    // line.
    return exitCode(report.status);
}

// Weekdays without differing minutes add nothing, so equal weeks give an empty string, for which
// printReport writes no text.
std::string differenceLines(const std::vector<WeekdayDifferences>& compared) {
    std::string lines;
    for (const WeekdayDifferences& weekday : compared) {
        for (const MinuteDifference& minute : weekday.minutes) {
            lines += std::string(weekdayName(weekday.day)) + " " + minuteText(minute.minute) +
                     "  file: " + eventSummary(minute.intended) +
                     "  device: " + eventSummary(minute.held) + "\n";
        }
    }
    return lines;
}

QJsonArray differencesJson(const std::vector<WeekdayDifferences>& compared) {
    QJsonArray differences;
    for (const WeekdayDifferences& weekday : compared) {
        for (const MinuteDifference& minute : weekday.minutes) {
            differences.append(QJsonObject{
                {u"weekday"_s, fromUtf8(std::string(weekdayName(weekday.day)))},
                {u"time"_s, fromUtf8(minuteText(minute.minute))},
                {u"file"_s, eventJson(minute.intended)},
                {u"device"_s, eventJson(minute.held)},
            });
        }
    }
    return differences;
}

// A compared weekday may be listed with no differing minutes, so a list that is not empty proves
// nothing by itself.
bool anyDifference(const std::vector<WeekdayDifferences>& compared) {
    for (const WeekdayDifferences& weekday : compared) {
        if (!weekday.minutes.empty())
            return true;
    }
    return false;
}

QJsonArray weekdaysJson(const std::vector<Weekday>& days) {
    QJsonArray names;
    for (Weekday day : days)
        names.append(fromUtf8(std::string(weekdayName(day))));
    return names;
}

} // namespace qm530::cli
