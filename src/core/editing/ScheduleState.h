#pragma once

#include "protocol/TransferImage.h"
#include "schedule/ClipBuffer.h"
#include "schedule/ListRows.h"
#include "schedule/SerialSpeed.h"
#include "schedule/WeekTables.h"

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
