#pragma once

#include "core/schedule/EventTexts.h"
#include "core/schedule/ScheduleEvent.h"
#include "core/schedule/ScheduleTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace qm530 {

// The device's form of one weekday: one 6-byte slot per minute of the day.
inline constexpr std::size_t kSlotCount = 1440, kSlotSize = 6, kImageSize = 8640;
using ImageBytes = std::array<std::uint8_t, kImageSize>;

// An image of 1440 empty slots (0x20 0x30 0x40 0x20 0x30 0x40 each).
ImageBytes emptyImage();

// True when every one of the 1440 slots carries the tags 2,3,4,2,3,4 in its high
// nibbles; false also for fewer than 8640 bytes.
bool passesTagCheck(std::span<const std::uint8_t> image);
// The first slot whose tags are wrong or that the image ends in; nullopt when sound.
std::optional<std::size_t> firstDamagedSlot(std::span<const std::uint8_t> image);

// Low-nibble bits of one slot.
struct SlotBits {
    std::uint8_t soundAndAc =
        0; // byte 0: bits 0-1 sound (2 Melody, 3 Voice), bits 2-3 AC (8 OFF, C ON)
    std::uint8_t channels = 0;   // byte 1: bit 3 ch1 .. bit 0 ch4
    std::uint16_t selection = 0; // bytes 2..5 carry nibbles 1, 0, 3, 2
    bool withSelection = false;  // the selection nibbles are written only when set

    bool operator==(const SlotBits&) const = default;
};

// The slot of a "           hh:mm" text; nullopt for a short text, non-digits
// or a time outside 00:00..23:59.
std::optional<std::size_t> slotOfTime(std::string_view time);
// The bits an event's texts stand for (exact, case-sensitive comparisons).
SlotBits slotBitsOf(const EventTexts& texts);
SlotBits slotBitsOf(const ScheduleEvent& event);
// ORs bits into a slot of the image; a slot past 1439 is ignored.
void orSlotBits(ImageBytes& image, std::size_t slot, const SlotBits& bits);

// The events an image holds, in slot order, in the decoder's text forms. No tag
// check: callers that need one run passesTagCheck first. A slot is an event
// when it has a sound or an AC switch; one whose first byte holds only the bits
// that name neither (low nibble 0x1, 0x4 or 0x5, never written by the encoder)
// is no event, and is counted in ignoredSlots when given.
std::vector<ScheduleEvent> eventsFromImage(std::span<const std::uint8_t> image,
                                           std::size_t* ignoredSlots = nullptr);

// One weekday table turned into a transfer image.
class TransferImage final {
public:
    // Every byte back to the empty pattern; the copied events stay.
    void clear();
    // Copies rows 1..count of the table and runs Encode. Clear first: bits are only ORed.
    void loadWeekday(const ScheduleTable& table);
    // ORs the bits of every copied event into the image; events without a slot are skipped.
    void encode();
    // ORs the bits of rows 1..count of the table straight into the image, as
    // loadWeekday does but without copying them: the copied events stay as they were.
    void encodeRows(const ScheduleTable& table);
    // ORs the bits of one event into the image; an event without a slot is skipped.
    void encodeEvent(const EventTexts& texts);

    const ImageBytes& image() const { return m_image; }
    // The copied events, entries 1..count of the columns.
    const std::vector<ScheduleEvent>& events() const { return m_events; }
    int count() const { return static_cast<int>(m_events.size()); }

private:
    ImageBytes m_image = emptyImage();
    std::vector<ScheduleEvent> m_events;
};

} // namespace qm530
