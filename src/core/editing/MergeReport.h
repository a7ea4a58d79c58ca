#pragma once

#include "core/protocol/TransferImage.h"
#include "core/schedule/EventTexts.h"
#include "core/schedule/ScheduleEvent.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qm530 {

// What passing events through the transfer image did to them beyond putting
// them in time order: the image holds one record per minute, so events of one
// minute fuse, and an event with neither a sound nor an AC action has no record.
struct MergeReport {
    // Minutes of the day (ascending, each once) where events whose sound,
    // Selection number or AC action differed became one.
    std::vector<int> mergedMinutes;
    // One minute of the day per removed row without sound or AC (ascending).
    std::vector<int> droppedMinutes;
    // The Time texts of removed rows that name no minute of the day.
    std::vector<std::string> unreadableTimes;

    bool empty() const {
        return mergedMinutes.empty() && droppedMinutes.empty() && unreadableTimes.empty();
    }
    bool operator==(const MergeReport&) const = default;
};

// One line for a non-blocking notice, e.g. "08:00, 09:15 merged; 1 row without
// sound or AC removed (10:30)"; empty when the report is. Times are 24-hour.
std::string mergeNotice(const MergeReport& report);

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
        bool used = false;
        bool merged = false;
        bool kept = false;           // some event here has a sound or an AC action
        std::uint8_t action = 0;     // sound and AC bits of the first event
        std::uint16_t selection = 0; // its number, when it has a sound
        int actionless = 0;          // rows here without sound or AC
    };
    void add(std::size_t slot, const SlotBits& bits, bool isRow);

    std::array<Slot, kSlotCount> m_slots{};
    std::vector<std::string> m_unreadable;
};

} // namespace qm530
