#pragma once

#include "core/exchange/DownloadVerdict.h"
#include "core/schedule/Weekday.h"

#include <QPoint>

#include <optional>
#include <vector>

namespace qm530 {

class CommandContext;

// The Verify of a Download: reads the weekdays just sent back from the device
// into tables of their own and compares them with the week. Returns the
// verdict, which names every weekday that differs or could not be read back.
// The week itself never changes. The read-back's window opens where the
// Download dialog stood (its top left corner), as the next step of it.
DownloadVerdict verifyDownload(CommandContext& context, const std::vector<Weekday>& sent,
                               std::optional<QPoint> where = std::nullopt);

} // namespace qm530
