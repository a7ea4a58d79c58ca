#pragma once

#include "core/common/UserMessage.h"
#include "core/csv/WeekCsv.h"

#include <QString>

#include <optional>
#include <variant>

namespace qm530 {

// A week CSV file read and checked: the week, or the message that says why not
// (the file could not be read, or its first bad line and why).
std::variant<ImportedWeek, UserMessage> readWeekCsvFile(const QString& path);

// Writes the text whole or not at all; the message says why not.
std::optional<UserMessage> writeWeekCsvFile(const QString& path, const std::string& text);

} // namespace qm530
