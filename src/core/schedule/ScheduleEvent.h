#pragma once

#include "common/OverwriteText.h"

#include <string>

namespace qm530 {

// One event of a weekday: eight exact texts, as the list, the files and the
// device encoder read them. Field names are those of the schedule documents.
struct ScheduleEvent {
    std::string Time;        // "           hh:mm": hour at 11..12, minute at 14..15
    std::string MelodyVoice; // "Melody", "Voice" or empty
    std::string Selection;   // decimal text, "0" or leading digits 1..999
    std::string AC;          // "ON", "OFF" or empty
    std::string ch1;         // "1" on, "0" off
    std::string ch2;
    std::string ch3;
    std::string ch4;

    bool operator==(const ScheduleEvent&) const = default;
};

// to = from, the texts copied in place where they fit (see overwriteText).
inline void overwriteEvent(ScheduleEvent& to, const ScheduleEvent& from) {
    overwriteText(to.Time, from.Time);
    overwriteText(to.MelodyVoice, from.MelodyVoice);
    overwriteText(to.Selection, from.Selection);
    overwriteText(to.AC, from.AC);
    overwriteText(to.ch1, from.ch1);
    overwriteText(to.ch2, from.ch2);
    overwriteText(to.ch3, from.ch3);
    overwriteText(to.ch4, from.ch4);
}

} // namespace qm530
