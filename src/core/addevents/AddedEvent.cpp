/*
 * Converts an added event between its forms: the form's action becomes the texts of a table row,
 * and slot bits become words for the preview. orBits combines two slots as the device would, and
 * the plan uses it both to predict a fusion and to describe it.
 */
#include "core/addevents/AddedEvent.h"

#include "core/addevents/TimeList.h"

namespace qm530 {

namespace {

// Each pair has a presence bit and a choice bit: Melody is 0x2, Voice 0x3, AC OFF 0x8 and AC ON
// 0xC.
constexpr std::uint8_t kSoundPresent = 0x2, kVoiceBit = 0x1, kAcPresent = 0x8, kAcOnBit = 0x4;

const char* soundText(AddedSound sound) {
    switch (sound) {
    case AddedSound::Melody:
        return "Melody";
    case AddedSound::Voice:
        return "Voice";
    case AddedSound::None:
        break;
    }
    return "";
}

const char* acText(AddedAc ac) {
    switch (ac) {
    case AddedAc::On:
        return "ON";
    case AddedAc::Off:
        return "OFF";
    case AddedAc::None:
        break;
    }
    return "";
}

} // namespace

ScheduleEvent addedEvent(const AddedAction& action, int minuteOfDay) {
    ScheduleEvent event;
    // Eleven spaces stand before the clock, so minute 480 becomes the spaces and then "08:00".
    event.Time = std::string(11, ' ') + clockOfMinute(minuteOfDay);
    event.MelodyVoice = soundText(action.sound);
    // The device plays no number without a sound, and the list stores none.
    event.Selection = action.sound == AddedSound::None ? "0" : std::to_string(action.selection);
    event.AC = acText(action.ac);
    const auto flag = [](bool on) { return on ? "1" : "0"; };
    event.ch1 = flag(action.channels[0]);
    event.ch2 = flag(action.channels[1]);
    event.ch3 = flag(action.channels[2]);
    event.ch4 = flag(action.channels[3]);
    return event;
}

// Sound and AC 0xE, number 3 and channels 0xA read "Melody 3, AC ON, ch1 ch3".
std::string describeSlot(const SlotBits& bits) {
    std::string text;
    const auto add = [&text](const std::string& part, const char* separator = ", ") {
        text += (text.empty() ? "" : separator) + part;
    };
    if ((bits.soundAndAc & kSoundPresent) != 0)
        add(std::string((bits.soundAndAc & kVoiceBit) != 0 ? "Voice " : "Melody ") +
            std::to_string(bits.selection));
    if ((bits.soundAndAc & kAcPresent) != 0)
        add((bits.soundAndAc & kAcOnBit) != 0 ? "AC ON" : "AC OFF");
    if (text.empty())
        text = "no sound or AC";
    bool firstChannel = true;
    for (int c = 0; c < 4; ++c) {
        // Channel 1 is the highest of the four bits: 0x8 is ch1 and 0x1 is ch4.
        if ((bits.channels & (0x8 >> c)) == 0)
            continue;
        add("ch" + std::to_string(c + 1), firstChannel ? ", " : " ");
        firstChannel = false;
    }
    return text;
}

// Bits are only ever set, so Melody 1 (0x2) with Voice 2 (0x3) gives 0x3 and 1 | 2 = 3, Voice 3. A
// number counts only when its slot is marked as having one.
SlotBits orBits(SlotBits into, const SlotBits& more) {
    into.soundAndAc |= more.soundAndAc;
    into.channels |= more.channels;
    if (more.withSelection) {
        into.selection |= more.selection;
        into.withSelection = true;
    }
    return into;
}

} // namespace qm530
