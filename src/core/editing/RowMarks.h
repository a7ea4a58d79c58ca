#pragma once

#include "core/schedule/ListRows.h"

#include <string>
#include <vector>

namespace qm530 {

// A list row that will not survive as it stands: the gui marks it while it exists.
struct RowMark {
    int row = 0;               // list row index
    bool badSelection = false; // Save refuses the Selection text (not a decimal number)
    bool noSoundOrAc = false;  // the device keeps no such event: the next rebuild drops it
    bool sharedMinute = false; // another row has the same minute: the next rebuild fuses them
    bool badTime = false;      // the time names no minute of the day: the rebuild drops it
    std::string why;           // one line for a tooltip, naming each reason

    bool operator==(const RowMark&) const = default;
};

// The marks of every row that needs one, in list order; rows that need none are
// left out.
std::vector<RowMark> rowMarks(const ListRows& list);

} // namespace qm530
