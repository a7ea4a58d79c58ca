/*
 * Builds a run of identical events as a transfer image and merges it into a weekday.
 * generateEvents ORs one set of slot bits into an empty image, mergeWithWeekday ORs in the
 * weekday's encoded events, and writeWeekday decodes the sum and stores it. The tables change only
 * in that last step, so a caller can stop before it without leaving a trace.
 */
#include "core/autosetup/AutoSetupGenerator.h"

#include "core/editing/MergeReport.h"
#include "core/protocol/DecodeTransferImage.h"

#include <algorithm>

namespace qm530 {

namespace {

// Indexed by the dialog's list positions, so the order of the entries matters. Sound and AC values
// share no bits and can be ORed into one field: sound position 2 with AC position 1 gives 0x3 |
// 0xC = 0xF.
constexpr std::array<std::uint8_t, 3> kSoundBits{0x0, 0x2, 0x3};
constexpr std::array<std::uint8_t, 3> kAcBits{0x0, 0xC, 0x8};
constexpr std::array<std::uint8_t, 4> kChannelBits{0x8, 0x4, 0x2, 0x1};

std::uint8_t bitsAt(const std::array<std::uint8_t, 3>& bits, int position) {
    // A position outside the list, such as -1, adds no bits, just as position 0 does.
    return position >= 0 && position < static_cast<int>(bits.size())
               ? bits[static_cast<std::size_t>(position)]
               : 0;
}

SlotBits generatedBits(const AutoSetupChoice& choice) {
    SlotBits bits;
    bits.soundAndAc = static_cast<std::uint8_t>(bitsAt(kSoundBits, choice.soundPosition) |
                                                bitsAt(kAcBits, choice.acPosition));
    for (std::size_t ch = 0; ch < kChannelBits.size(); ++ch) {
        if (choice.channels[ch])
            bits.channels = static_cast<std::uint8_t>(bits.channels | kChannelBits[ch]);
    }
    // The generated slots carry the number whether or not a sound is chosen.
    bits.selection = static_cast<std::uint16_t>(std::clamp(choice.selection, 0, 0xFFFF));
    bits.withSelection = true;
    return bits;
}

} // namespace

Weekday weekdayFromAutoSetupPosition(int position) {
    // The cast relies on Weekday numbering Monday to Saturday as 1 to 6. Position 0 and anything
    // out of range become Sunday.
    if (position >= 1 && position <= 6)
        return static_cast<Weekday>(position);
    return Weekday::Sunday;
}

ImageBytes generateEvents(const AutoSetupChoice& choice, MergeWatch* watch) {
    ImageBytes image = emptyImage();
    const SlotBits bits = generatedBits(choice);
    // An interval below 1 would never reach the end; the dialog never passes one.
    const int step = std::max(choice.interval, 1);
    // Slots are indexed from 0, so the last usable minute is kSlotCount - 1, and a later end is
    // cut to it.
    const int last = std::min(choice.end, static_cast<int>(kSlotCount) - 1);
    for (int minute = std::max(choice.start, 0); minute <= last; minute += step) {
        orSlotBits(image, static_cast<std::size_t>(minute), bits);
        if (watch)
            watch->addBits(static_cast<std::size_t>(minute), bits);
        // With start 480, end 500 and interval 15, slots 480 and 495 are filled; at 495 the step
        // 15 exceeds the 5 minutes left and the loop ends.
        if (step > last - minute)
            break; // the next step would pass the end (and might overflow)
    }
    return image;
}

ImageBytes mergeWithWeekday(const ImageBytes& generated, const ScheduleTable& weekday) {
    TransferImage existing;
    // The image is cleared before loading, so that only this weekday's events take part in the OR.
    existing.clear();
    existing.loadWeekday(weekday);
    ImageBytes merged{};
    for (std::size_t i = 0; i < kImageSize; ++i)
        merged[i] = static_cast<std::uint8_t>(existing.image()[i] | generated[i]);
    return merged;
}

std::optional<Weekday> writeWeekday(const ImageBytes& merged, Weekday day, WeekTables& tables) {
    const std::vector<ScheduleEvent> events = eventsFromImage(merged);
    // Checked before storing, so an image without events leaves the weekday as it was.
    if (events.empty())
        return std::nullopt;
    storeDecodedEvents(tables, day, events);
    return day;
}

} // namespace qm530
