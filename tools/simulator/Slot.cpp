#include "Slot.h"

namespace qm530::simulator {

namespace {
std::uint8_t low(std::uint8_t byte) {
    return byte & 0x0F;
}
} // namespace

wire::DayImage blankDay() {
    wire::DayImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = wire::kTags[i % wire::kBytesPerSlot];
    return image;
}

std::optional<std::size_t> firstMistaggedSlot(std::span<const std::uint8_t> bytes) {
    for (std::size_t i = 0; i < wire::kDayImageSize; ++i) {
        if (i >= bytes.size() || (bytes[i] & 0xF0) != wire::kTags[i % wire::kBytesPerSlot])
            return i / wire::kBytesPerSlot;
    }
    return std::nullopt;
}

Slot slotAt(const wire::DayImage& image, std::size_t minute) {
    const std::uint8_t* b = image.data() + minute * wire::kBytesPerSlot;
    Slot slot;
    slot.action = low(b[0]);
    slot.channels = low(b[1]);
    slot.selection =
        static_cast<std::uint16_t>(low(b[2]) << 4 | low(b[3]) | low(b[4]) << 12 | low(b[5]) << 8);
    return slot;
}

void orIntoSlot(wire::DayImage& image, std::size_t minute, const Slot& slot) {
    if (minute >= wire::kSlotsPerDay)
        return;
    std::uint8_t* b = image.data() + minute * wire::kBytesPerSlot;
    const unsigned s = slot.selection;
    b[0] |= low(slot.action);
    b[1] |= low(slot.channels);
    b[2] |= static_cast<std::uint8_t>(s >> 4 & 0xF);
    b[3] |= static_cast<std::uint8_t>(s & 0xF);
    b[4] |= static_cast<std::uint8_t>(s >> 12 & 0xF);
    b[5] |= static_cast<std::uint8_t>(s >> 8 & 0xF);
}

} // namespace qm530::simulator
