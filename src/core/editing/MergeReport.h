#pragma once

#include "core/protocol/TransferImage.h"
#include "core/schedule/EventTexts.h"
#include "core/schedule/ScheduleEvent.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qm530 {

// What passing events through the transfer image did to them beyond putting
// them in time order: the image holds one record per minute, so events of one
// minute fuse, and an event with neither a sound nor an AC action has no record.
// Events of one minute that became one event: each as it went in, in the
// order it came, and the event the image made of them (the device ORs every
// bit, the Selection numbers too).
struct Fusion {
    int minute = 0;
    std::vector<SlotBits> parts;
    SlotBits result;

    // The result plays a Selection number that none of its sounding parts had
    // (Melody 1 with Voice 2 gives Voice 3).
    bool madeNewSelection() const;
    bool operator==(const Fusion&) const = default;
};

struct MergeReport {
    // One per minute (ascending) where two or more events became one,
    // identical ones and rows that only switch channels included.
    std::vector<Fusion> fusions;
    // One minute of the day per removed row without sound or AC (ascending).
    std::vector<int> droppedMinutes;
    // The Time texts of removed rows that name no minute of the day.
    std::vector<std::string> unreadableTimes;

    bool empty() const {
        return fusions.empty() && droppedMinutes.empty() && unreadableTimes.empty();
    }
    std::vector<int> fusedMinutes() const;
    bool madeNewSelection() const;
    bool operator==(const MergeReport&) const = default;
};

// One line for a non-blocking notice, e.g. "08:00: Melody 1 and Voice 2 became
// Voice 3; 1 row without sound or AC removed (10:30)"; empty when the report
// is. Times are 24-hour.
std::string mergeNotice(const MergeReport& report);

// Said before a step that would OR Selection numbers into a new one is taken:
// "Events that share a minute are combined bit by bit: 08:00: Melody 1 and
// Voice 2 would become Voice 3." Empty when no fusion makes a new number.
std::string newSelectionWarning(const MergeReport& report);

// An event's bits in words: "Voice 3 AC ON ch1 ch4"; "an empty row" for none.
std::string describeBits(const SlotBits& bits);

// Watches the events that go into one image, in the order they are encoded, and
// tells afterwards what the decode will have merged or dropped.
class MergeWatch final {
public:
    // A row as the encoder reads it (table texts).
    void addRow(const EventTexts& texts);
    void addRow(const ScheduleEvent& event) { addRow(textsOf(event)); }
    // A row whose slot (nothing: its time names no minute) and bits the caller
    // has worked out already.
    void addRow(std::optional<std::size_t> slot, const SlotBits& bits, std::string_view time);
    // Bits that belong to no row (a generated run): they can merge with rows
    // but are never reported as removed.
    void addBits(std::size_t slot, const SlotBits& bits);

    MergeReport report() const;

private:
    struct Slot {
        int parts = 0;
        bool kept = false;  // some event here has a sound or an AC action
        int actionless = 0; // rows here without sound or AC
    };
    void add(std::size_t slot, const SlotBits& bits, bool isRow);

    std::array<Slot, kSlotCount> m_slots{};
    // Every event added, in order: the parts of the fusions.
    std::vector<std::pair<std::uint16_t, SlotBits>> m_added;
    std::vector<std::string> m_unreadable;
};

} // namespace qm530
