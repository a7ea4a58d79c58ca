#pragma once

#include <string>

namespace qm530 {

// One event of a weekday: eight exact texts, as the list, the files and the
// device encoder read them. Field names are the columns of a schedule file.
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

} // namespace qm530
