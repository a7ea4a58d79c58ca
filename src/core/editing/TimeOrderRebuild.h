#pragma once

#include "core/common/UserMessage.h"

#include <optional>

namespace qm530 {

struct ScheduleState;
struct MergeReport;
class ClipBuffer;

// Commits the list and passes the shown weekday through the transfer image and
// back: its rows come back in time order, one per minute (events of the same
// minute fused, events without sound or AC action gone), in the decoder's texts,
// and the list is reloaded. The gui closes its in-place editor first and shows
// a returned message. With a report, it is filled with what the rebuild merged
// and removed (empty when the decode stored nothing).
std::optional<UserMessage> rebuildByTime(ScheduleState& state, MergeReport* report = nullptr);

// As rebuildByTime, with the extra rows (list texts, as the clip holds them)
// encoded into the same image: they end up in the shown weekday as if they had
// been appended to the list before the rebuild.
std::optional<UserMessage> rebuildByTimeWith(ScheduleState& state, const ClipBuffer& extra,
                                             MergeReport* report = nullptr);

} // namespace qm530
