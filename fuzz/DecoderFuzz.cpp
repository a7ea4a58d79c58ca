// The decoder on arbitrary images and letters.
#include "FuzzCheck.h"
#include "ScheduleInput.h"

#include "core/protocol/DecodeTransferImage.h"
#include "core/protocol/TransferImage.h"

#include <memory>

using namespace qm530;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto tables = std::make_unique<WeekTables>();
    // The first byte is the letter and the rest is the image, so an empty input has nothing to
    // read.
    if (size == 0)
        return 0;
    const char letter = static_cast<char>(data[0]);
    const std::span<const std::uint8_t> image(data + 1, size - 1);
    const auto day = weekdayFromDeviceLetter(letter);

    std::size_t ignored = 0;
    const auto message = decodeTransferImage(image, letter, *tables, &ignored);
    // A message must come back in exactly two cases: the letter names no weekday, or the image
    // fails the tag check.
    FUZZ_CHECK(message.has_value() == (!day || !passesTagCheck(image)));
    if (message)
        return 0;
    const ScheduleTable& decoded = tables->weekday(*day);
    FUZZ_CHECK(tables->current() == *day);
    FUZZ_CHECK(decoded.count() + static_cast<int>(ignored) <= static_cast<int>(kSlotCount));

    // What came out goes through the encoder again unchanged: the decoder
    // leaves out what the encoder would drop.
    const std::vector<ScheduleEvent> events = fuzz::eventsOf(decoded);
    // The events were copied out first, because the second decoding writes into the same weekday
    // that decoded refers to.
    TransferImage again;
    again.clear();
    again.loadWeekday(decoded);
    // The start value is not 0, so the check passes only if the decoder itself writes the 0.
    std::size_t ignoredAgain = 99;
    FUZZ_CHECK(!decodeTransferImage(again.image(), letter, *tables, &ignoredAgain));
    FUZZ_CHECK(ignoredAgain == 0);
    FUZZ_CHECK(fuzz::eventsOf(tables->weekday(*day)) == events);
    return 0;
}
