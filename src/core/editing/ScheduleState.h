#pragma once

#include "core/protocol/TransferImage.h"
#include "core/schedule/ClipBuffer.h"
#include "core/schedule/ListRows.h"
#include "core/schedule/SerialSpeed.h"
#include "core/schedule/WeekTables.h"

namespace qm530 {

// Everything the editor holds for the whole run.
struct ScheduleState {
    WeekTables tables;
    ListRows list;
    ClipBuffer clip;
    SerialSpeed speed;
    // The image the time-order rebuild and Paste pass the shown weekday through.
    TransferImage transferImage;

    // Every weekday's count to 0, and the list emptied.
    void clearAllWeekdays() {
        tables.clearAllWeekdays();
        list.clear();
    }
};

} // namespace qm530
