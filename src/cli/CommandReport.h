#pragma once

#include "cli/ExitStatus.h"
#include "core/exchange/WeekdayComparison.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>
#include <string>
#include <vector>

namespace qm530::cli {

// What one command has to say: the result for standard output (as text and as
// JSON) and, when it failed, why.
struct CommandReport {
    ExitStatus status = ExitStatus::Success;
    std::string text; // lines for standard output
    QJsonObject json; // the same result, for --json
    std::optional<Failure> failure;

    static CommandReport failed(Failure failure);
};

// Writes the result to standard output (text or JSON) and any failure as one
// line to standard error ("qm530ctl: Make no Response: ..."); returns the exit code.
int printReport(const CommandReport& report, const char* command, bool json);

// The differences of compared weekdays, minute by minute, with both sides' texts:
// "Monday 07:00  file: Melody 300, ch 1000  device: none".
std::string differenceLines(const std::vector<WeekdayDifferences>& compared);
QJsonArray differencesJson(const std::vector<WeekdayDifferences>& compared);
bool anyDifference(const std::vector<WeekdayDifferences>& compared);

QJsonArray weekdaysJson(const std::vector<Weekday>& days);

} // namespace qm530::cli
