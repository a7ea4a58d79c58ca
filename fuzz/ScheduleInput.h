/*
 * Turns fuzz bytes into schedule events and moves whole days of them into and out of a table. The
 * loose path mixes known texts with random ones field by field, while the strict path builds
 * well-formed events and strings them into a day. Both draw from the caller's provider, so the
 * order of the draws decides what a given input means.
 */
#pragma once

// Schedule events drawn from fuzz input: any texts at all, or events in the
// forms the editors produce.

#include "core/schedule/ScheduleEvent.h"
#include "core/schedule/ScheduleTable.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <string>
#include <vector>

namespace qm530::fuzz {

// Eleven spaces stand before the time, so 605 gives them followed by "10:05", 16 characters in
// all. Minutes 0..1439 keep the hour within 00..23.
inline std::string timeText(int minuteOfDay) {
    char text[32];
    std::snprintf(text, sizeof text, "           %02d:%02d", minuteOfDay / 60, minuteOfDay % 60);
    return text;
}

// Mostly texts the rules know, sometimes anything.
inline std::string fieldText(FuzzedDataProvider& in, std::initializer_list<const char*> known) {
    // The range takes in known.size() itself: with two known texts, 0 or 1 picks one of them and 2
    // asks for a random string.
    const auto pick = in.ConsumeIntegralInRange<std::size_t>(0, known.size());
    if (pick < known.size())
        return *(known.begin() + pick);
    return in.ConsumeRandomLengthString(24);
}

inline ScheduleEvent anyEvent(FuzzedDataProvider& in) {
    ScheduleEvent e;
    e.Time = in.ConsumeBool() ? timeText(in.ConsumeIntegralInRange(0, 1439))
                              : in.ConsumeRandomLengthString(24);
    e.MelodyVoice = fieldText(in, {"Melody", "Voice", ""});
    e.Selection = fieldText(in, {"0", "1", "300", "999", "65535"});
    e.AC = fieldText(in, {"ON", "OFF", ""});
    e.ch1 = fieldText(in, {"0", "1"});
    e.ch2 = fieldText(in, {"0", "1"});
    e.ch3 = fieldText(in, {"0", "1"});
    e.ch4 = fieldText(in, {"0", "1"});
    return e;
}

// An event as the decoder writes it: a sound or an AC switch, Selection 0..999
// with a sound and "0" without.
inline ScheduleEvent validEvent(FuzzedDataProvider& in, int minuteOfDay) {
    static const char* const kSounds[] = {"", "Melody", "Voice"};
    static const char* const kAcs[] = {"", "ON", "OFF"};
    ScheduleEvent e;
    e.Time = timeText(minuteOfDay);
    const int sound = in.ConsumeIntegralInRange(0, 2);
    // Without a sound the range starts at 1, so an event never lacks both: sound 0 with ac 2 gives
    // "", "OFF" and Selection "0".
    const int ac = sound == 0 ? in.ConsumeIntegralInRange(1, 2) : in.ConsumeIntegralInRange(0, 2);
    e.MelodyVoice = kSounds[sound];
    e.AC = kAcs[ac];
    e.Selection = sound == 0 ? "0" : std::to_string(in.ConsumeIntegralInRange(0, 999));
    for (std::string* ch : {&e.ch1, &e.ch2, &e.ch3, &e.ch4})
        *ch = in.ConsumeBool() ? "1" : "0";
    return e;
}

// Valid events at distinct minutes, in time order.
inline std::vector<ScheduleEvent> validDay(FuzzedDataProvider& in) {
    std::vector<ScheduleEvent> events;
    int minute = in.ConsumeIntegralInRange(0, 60);
    // Once its bytes are gone the provider returns the low end of each range, so without the
    // second test the day would fill up minute by minute.
    while (minute < 1440 && in.remaining_bytes() > 0) {
        events.push_back(validEvent(in, minute));
        minute += in.ConsumeIntegralInRange(1, 120);
    }
    return events;
}

inline void fillTable(ScheduleTable& table, const std::vector<ScheduleEvent>& events) {
    int n = 0;
    for (const ScheduleEvent& e : events) {
        // Tested before the write, so n never passes kMaxEvents; surplus events are dropped. Rows
        // count from 1, hence the ++n below.
        if (n == ScheduleTable::kMaxEvents)
            break;
        table.row(++n) = e;
    }
    table.setCount(n);
}

inline std::vector<ScheduleEvent> eventsOf(const ScheduleTable& table) {
    std::vector<ScheduleEvent> events;
    for (int r = 1; r <= table.count(); ++r)
        events.push_back(table.row(r));
    return events;
}

} // namespace qm530::fuzz
