#include "core/protocol/TransferImage.h"

#include "core/common/LeadingNumber.h"

#include <algorithm>
#include <string>

namespace qm530 {

namespace {
// High nibbles of the six bytes of a slot.
constexpr std::array<std::uint8_t, kSlotSize> kSlotTags{0x20, 0x30, 0x40, 0x20, 0x30, 0x40};

constexpr std::uint8_t kSoundPresent = 0x2;
constexpr std::uint8_t kVoice = 0x3;
constexpr std::uint8_t kMelody = 0x2;
constexpr std::uint8_t kAcOn = 0xC;
constexpr std::uint8_t kAcOff = 0x8;
constexpr std::uint8_t kAcOnBit = 0x4;

constexpr std::size_t kHourTens = 11, kHourUnits = 12, kMinuteTens = 14, kMinuteUnits = 15;

std::uint8_t lowNibble(std::uint8_t byte) {
    return byte & 0x0F;
}

// The digit's value, or -1 for any other character.
int digitValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// "           hh:mm" for the slot's minute of the day.
std::string timeText(std::size_t slot) {
    std::string text(11, ' ');
    const auto digit = [](std::size_t value) { return static_cast<char>('0' + value); };
    const std::size_t hour = slot / 60, minute = slot % 60;
    text += digit(hour / 10);
    text += digit(hour % 10);
    text += ':';
    text += digit(minute / 10);
    text += digit(minute % 10);
    return text;
}

const char* onOff(std::uint8_t nibble, std::uint8_t bit) {
    return (nibble & bit) != 0 ? "1" : "0";
}

ScheduleEvent eventOfSlot(std::size_t slot, std::span<const std::uint8_t, kSlotSize> bytes) {
    const std::uint8_t action = lowNibble(bytes[0]);
    const std::uint8_t channels = lowNibble(bytes[1]);
    ScheduleEvent event;
    event.Time = timeText(slot);
    if ((action & kSoundPresent) != 0) {
        event.MelodyVoice = (action & 0x1) != 0 ? "Voice" : "Melody";
        const unsigned selection = lowNibble(bytes[4]) * 4096u + lowNibble(bytes[5]) * 256u +
                                   lowNibble(bytes[2]) * 16u + lowNibble(bytes[3]);
        // Numbers above 999 (only fused events make them) keep their decimal text.
        event.Selection = std::to_string(selection);
    } else {
        event.Selection = "0";
    }
    if ((action & kAcOff) != 0)
        event.AC = (action & kAcOnBit) != 0 ? "ON" : "OFF";
    event.ch1 = onOff(channels, 0x8);
    event.ch2 = onOff(channels, 0x4);
    event.ch3 = onOff(channels, 0x2);
    event.ch4 = onOff(channels, 0x1);
    return event;
}

// The encoder's steps without returning an optional or SlotBits by value:
// returned, they are built in memory byte by byte and read back whole, and
// the wide read waits for the narrow writes (GCC 12), which dominated the encode.

// The minute of the day of a "           hh:mm" text, or -1.
int minuteOfTime(std::string_view time) {
    if (time.size() <= kMinuteUnits)
        return -1;
    const int hourTens = digitValue(time[kHourTens]);
    const int hourUnits = digitValue(time[kHourUnits]);
    const int minuteTens = digitValue(time[kMinuteTens]);
    const int minuteUnits = digitValue(time[kMinuteUnits]);
    if ((hourTens | hourUnits | minuteTens | minuteUnits) < 0)
        return -1;
    const int hour = hourTens * 10 + hourUnits;
    const int minute = minuteTens * 10 + minuteUnits;
    if (hour > 23 || minute > 59)
        return -1;
    return hour * 60 + minute;
}

void fillBits(const EventTexts& event, SlotBits& bits) {
    // Worked out in locals and stored once: bits are bytes, which may alias
    // the texts, so each store into them would make the compiler read the
    // texts again.
    unsigned sound = 0;
    if (event.MelodyVoice == "Voice")
        sound = kVoice;
    else if (event.MelodyVoice == "Melody")
        sound = kMelody;
    // Only the low 16 bits of the number have a place in the slot.
    const unsigned selection =
        sound != 0 ? static_cast<unsigned>(leadingNumber(event.Selection)) & 0xFFFF : 0;
    unsigned ac = 0;
    if (event.AC == "ON")
        ac = kAcOn;
    else if (event.AC == "OFF")
        ac = kAcOff;
    const auto on = [](std::string_view flag) { return flag == "1" ? 1u : 0u; };
    const unsigned channels =
        on(event.ch1) << 3 | on(event.ch2) << 2 | on(event.ch3) << 1 | on(event.ch4);
    bits.soundAndAc = static_cast<std::uint8_t>(sound | ac);
    bits.channels = static_cast<std::uint8_t>(channels);
    bits.selection = static_cast<std::uint16_t>(selection);
    bits.withSelection = sound != 0;
}

void orBits(ImageBytes& image, std::size_t slot, const SlotBits& bits) {
    std::uint8_t* bytes = image.data() + slot * kSlotSize;
    bytes[0] |= bits.soundAndAc & 0x0F;
    bytes[1] |= bits.channels & 0x0F;
    if (!bits.withSelection)
        return;
    const unsigned s = bits.selection;
    bytes[2] |= static_cast<std::uint8_t>((s >> 4) & 0xF);
    bytes[3] |= static_cast<std::uint8_t>(s & 0xF);
    bytes[4] |= static_cast<std::uint8_t>((s >> 12) & 0xF);
    bytes[5] |= static_cast<std::uint8_t>((s >> 8) & 0xF);
}

constexpr ImageBytes kEmptyImage = [] {
    ImageBytes image{};
    for (std::size_t i = 0; i < kImageSize; ++i)
        image[i] = kSlotTags[i % kSlotSize];
    return image;
}();

} // namespace

ImageBytes emptyImage() {
    return kEmptyImage;
}

std::optional<std::size_t> firstDamagedSlot(std::span<const std::uint8_t> image) {
    for (std::size_t i = 0; i < kImageSize; ++i) {
        if (i >= image.size() || (image[i] & 0xF0) != kSlotTags[i % kSlotSize])
            return i / kSlotSize;
    }
    return std::nullopt;
}

bool passesTagCheck(std::span<const std::uint8_t> image) {
    return !firstDamagedSlot(image).has_value();
}

std::optional<std::size_t> slotOfTime(std::string_view time) {
    const int minute = minuteOfTime(time);
    if (minute < 0)
        return std::nullopt;
    return static_cast<std::size_t>(minute);
}

SlotBits slotBitsOf(const EventTexts& texts) {
    SlotBits bits;
    fillBits(texts, bits);
    return bits;
}

SlotBits slotBitsOf(const ScheduleEvent& event) {
    return slotBitsOf(textsOf(event));
}

void orSlotBits(ImageBytes& image, std::size_t slot, const SlotBits& bits) {
    if (slot < kSlotCount)
        orBits(image, slot, bits);
}

std::vector<ScheduleEvent> eventsFromImage(std::span<const std::uint8_t> image,
                                           std::size_t* ignoredSlots) {
    std::vector<ScheduleEvent> events;
    events.reserve(kSlotCount);
    std::size_t ignored = 0;
    const std::size_t slots = std::min(image.size(), kImageSize) / kSlotSize;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const auto bytes = image.subspan(slot * kSlotSize).first<kSlotSize>();
        const std::uint8_t action = lowNibble(bytes[0]);
        // Decoded, such a slot would be a row with neither, which the next
        // encode drops without a word.
        if ((action & (kSoundPresent | kAcOff)) != 0)
            events.push_back(eventOfSlot(slot, bytes));
        else if (action != 0)
            ++ignored;
    }
    if (ignoredSlots)
        *ignoredSlots = ignored;
    return events;
}

void TransferImage::clear() {
    m_image = kEmptyImage;
}

void TransferImage::loadWeekday(const ScheduleTable& table) {
    // Assigning into kept elements reuses their strings' storage.
    m_events.resize(static_cast<std::size_t>(table.count()));
    for (int r = 1; r <= table.count(); ++r)
        m_events[static_cast<std::size_t>(r - 1)] = table.row(r);
    encode();
}

void TransferImage::encode() {
    for (const ScheduleEvent& event : m_events)
        encodeEvent(textsOf(event));
}

void TransferImage::encodeRows(const ScheduleTable& table) {
    for (int r = 1; r <= table.count(); ++r)
        encodeEvent(textsOf(table.row(r)));
}

void TransferImage::encodeEvent(const EventTexts& texts) {
    const int minute = minuteOfTime(texts.Time);
    if (minute < 0)
        return;
    SlotBits bits;
    fillBits(texts, bits);
    orBits(m_image, static_cast<std::size_t>(minute), bits);
}

} // namespace qm530
