#pragma once

#include "core/common/UserMessage.h"
#include "core/csv/WeekCsv.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace qm530 {

// Week CSV files on disk, for the window and qm530ctl alike. Paths are in the
// file system's own encoding; messages name them as given.

// A week CSV file read and checked: the week, or the message that says why not
// (the file could not be read, or its first bad line and why).
std::variant<ImportedWeek, UserMessage> readWeekCsvFile(const std::string& path);

// Writes the text whole or not at all: into a new file beside the target,
// renamed over it once complete. The message says why not.
std::optional<UserMessage> writeWeekCsvFile(const std::string& path, std::string_view text);

} // namespace qm530
