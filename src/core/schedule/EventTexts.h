#pragma once

#include "core/common/OverwriteText.h"
#include "core/schedule/ScheduleEvent.h"

#include <string_view>

namespace qm530 {

// An event's eight texts as views, for readers that take them from wherever
// they are kept (a table row, or the texts a list row would store) without
// copying them into a ScheduleEvent.
struct EventTexts {
    std::string_view Time;
    std::string_view MelodyVoice;
    std::string_view Selection;
    std::string_view AC;
    std::string_view ch1;
    std::string_view ch2;
    std::string_view ch3;
    std::string_view ch4;

    bool operator==(const EventTexts&) const = default;
};

inline EventTexts textsOf(const ScheduleEvent& event) {
    return {event.Time, event.MelodyVoice, event.Selection, event.AC,
            event.ch1,  event.ch2,         event.ch3,       event.ch4};
}

// The texts into the event, copied in place where they fit (see
// overwriteText); a text may view the very field it goes into.
inline void storeTexts(const EventTexts& texts, ScheduleEvent& event) {
    overwriteText(event.Time, texts.Time);
    overwriteText(event.MelodyVoice, texts.MelodyVoice);
    overwriteText(event.Selection, texts.Selection);
    overwriteText(event.AC, texts.AC);
    overwriteText(event.ch1, texts.ch1);
    overwriteText(event.ch2, texts.ch2);
    overwriteText(event.ch3, texts.ch3);
    overwriteText(event.ch4, texts.ch4);
}

} // namespace qm530
