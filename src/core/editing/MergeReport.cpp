/*
 * Records what goes into a merge of one day and puts into words what came of it. MergeWatch
 * gathers: every row or set of bits with a valid minute updates that minute's tally in m_slots and
 * is appended to m_added, and rows without a minute leave their time text in m_unreadable.
 * report() reads all three and leaves them unchanged, so it belongs after the last add.
 * mergeNotice and newSelectionWarning then share fusionList and describeBits to phrase the result.
 */
#include "core/editing/MergeReport.h"

#include "core/common/ClockText.h"

#include <algorithm>

namespace qm530 {

namespace {

// In soundAndAc, 0x8 says that there is an AC action and 0x4 that it is ON; 0x2 says that there is
// a sound and 0x1 that it is Voice. So 0x2 is Melody alone and 0xF is Voice with AC ON. ORing
// Melody (0x2) with Voice (0x3) gives 0x3, which is why such a fusion turns into Voice.
constexpr std::uint8_t kSoundBit = 0x2;
constexpr std::uint8_t kVoiceBit = 0x1;
constexpr std::uint8_t kActionBits = 0xF;
// A notice names at most this many minutes per kind; the rest are counted.
constexpr std::size_t kNamedMinutes = 6;

bool hasSound(const SlotBits& bits) {
    return (bits.soundAndAc & kSoundBit) != 0;
}

// The number a sound plays: the encoder writes it only with a sound.
std::uint16_t playedSelection(const SlotBits& bits) {
    return hasSound(bits) && bits.withSelection ? bits.selection : 0;
}

// "A and B", "A, B and C".
std::string joinedParts(const Fusion& fusion) {
    std::string text;
    for (std::size_t i = 0; i < fusion.parts.size(); ++i) {
        if (i > 0)
            text += i + 1 == fusion.parts.size() ? " and " : ", ";
        text += describeBits(fusion.parts[i]);
    }
    return text;
}

std::string fusionText(const Fusion& fusion, std::string_view verb) {
    return clockText(fusion.minute) + ": " + joinedParts(fusion) + " " + std::string(verb) + " " +
           describeBits(fusion.result);
}

// The named fusions joined with "; ", the rest counted.
template <typename Keep>
std::string fusionList(const std::vector<Fusion>& fusions, std::string_view verb, Keep keep) {
    std::string text;
    std::size_t named = 0, more = 0;
    for (const Fusion& fusion : fusions) {
        // Filtering comes before counting, so the rest covers only fusions that keep accepts:
        // eight accepted ones give six named and "and 2 more fusions".
        if (!keep(fusion))
            continue;
        if (named == kNamedMinutes) {
            ++more;
            continue;
        }
        text += (named++ ? "; " : "") + fusionText(fusion, verb);
    }
    // more grows only after six fusions were named, so the text never starts with this separator.
    if (more > 0)
        text += "; and " + std::to_string(more) + (more == 1 ? " more fusion" : " more fusions");
    return text;
}

std::string listOf(const std::vector<std::string>& items) {
    std::string text;
    const std::size_t named = std::min(items.size(), kNamedMinutes);
    for (std::size_t i = 0; i < named; ++i)
        text += (i ? ", " : "") + items[i];
    if (items.size() > named)
        text += " and " + std::to_string(items.size() - named) + " more";
    return text;
}

std::vector<std::string> clockTexts(std::vector<int> minutes) {
    // unique removes only neighbours that are equal, which is enough because report() adds the
    // dropped minutes in rising order.
    minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());
    std::vector<std::string> texts;
    texts.reserve(minutes.size());
    for (const int m : minutes)
        texts.push_back(clockText(m));
    return texts;
}

std::string rows(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " row" : " rows");
}

std::string withoutPrefix(const std::string& time) {
    // The stored time has blanks ahead of the clock text; a text of blanks alone, or none, is
    // shown as an empty pair of quotes.
    const std::size_t first = time.find_first_not_of(' ');
    return "\"" + (first == std::string::npos ? std::string() : time.substr(first)) + "\"";
}

} // namespace

std::string describeBits(const SlotBits& bits) {
    std::vector<std::string> words;
    if (hasSound(bits))
        words.push_back(std::string((bits.soundAndAc & kVoiceBit) != 0 ? "Voice " : "Melody ") +
                        std::to_string(playedSelection(bits)));
    if ((bits.soundAndAc & 0x8) != 0)
        words.emplace_back((bits.soundAndAc & 0x4) != 0 ? "AC ON" : "AC OFF");
    for (int ch = 0; ch < 4; ++ch) {
        // The highest of the four bits is ch1: 0x8 gives ch1, 0x1 gives ch4, and 0xA gives ch1 and
        // ch3.
        if ((bits.channels & (0x8 >> ch)) != 0)
            words.push_back("ch" + std::to_string(ch + 1));
    }
    // A row without sound, AC or channels can still be a part of a fusion, so it needs a name in
    // the notice.
    if (words.empty())
        return "an empty row";
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

bool Fusion::madeNewSelection() const {
    // Without a sound in the result no number is played, so none can be new.
    if (!hasSound(result))
        return false;
    const std::uint16_t played = playedSelection(result);
    // The number is new when no part with a sound already plays it: 1 and 2 give 3, which is new,
    // while 1 and 3 give 3, which is not.
    return std::none_of(parts.begin(), parts.end(), [played](const SlotBits& part) {
        return hasSound(part) && playedSelection(part) == played;
    });
}

std::vector<int> MergeReport::fusedMinutes() const {
    std::vector<int> minutes;
    minutes.reserve(fusions.size());
    for (const Fusion& fusion : fusions)
        minutes.push_back(fusion.minute);
    return minutes;
}

bool MergeReport::madeNewSelection() const {
    return std::any_of(fusions.begin(), fusions.end(),
                       [](const Fusion& f) { return f.madeNewSelection(); });
}

std::string newSelectionWarning(const MergeReport& report) {
    // The same test picks the fusions listed below, so past this point the list names at least
    // one.
    if (!report.madeNewSelection())
        return {};
    return "Events that share a minute are combined bit by bit, Selection numbers too: " +
           fusionList(report.fusions, "would become",
                      [](const Fusion& f) { return f.madeNewSelection(); }) +
           ".";
}

std::string mergeNotice(const MergeReport& report) {
    std::vector<std::string> parts;
    if (!report.fusions.empty())
        parts.push_back(fusionList(report.fusions, "became", [](const Fusion&) { return true; }));
    if (!report.droppedMinutes.empty())
        parts.push_back(rows(report.droppedMinutes.size()) + " without sound or AC removed (" +
                        listOf(clockTexts(report.droppedMinutes)) + ")");
    if (!report.unreadableTimes.empty()) {
        std::vector<std::string> times;
        for (const std::string& t : report.unreadableTimes)
            times.push_back(withoutPrefix(t));
        parts.push_back(rows(times.size()) + " with an unreadable time removed (" + listOf(times) +
                        ")");
    }
    // An empty report leaves parts empty, and the notice is then the empty text.
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i ? "; " : "") + parts[i];
    return text;
}

void MergeWatch::addRow(const EventTexts& texts) {
    const std::optional<std::size_t> slot = slotOfTime(texts.Time);
    if (!slot) {
        m_unreadable.emplace_back(texts.Time);
        return;
    }
    add(*slot, slotBitsOf(texts), true);
}

// For a caller that already has the slot and the bits; time is used only when there is no slot, to
// name the row as unreadable.
void MergeWatch::addRow(std::optional<std::size_t> slot, const SlotBits& bits,
                        std::string_view time) {
    if (!slot) {
        m_unreadable.emplace_back(time);
        return;
    }
    add(*slot, bits, true);
}

void MergeWatch::addBits(std::size_t slot, const SlotBits& bits) {
    // A slot past the day is ignored, because add indexes m_slots without a check. Bits added here
    // are not rows, so they are not reported as removed when they hold no action.
    if (slot < kSlotCount)
        add(slot, bits, false);
}

void MergeWatch::add(std::size_t index, const SlotBits& bits, bool isRow) {
    Slot& slot = m_slots[index];
    const auto action = static_cast<std::uint8_t>(bits.soundAndAc & kActionBits);
    // parts counts everything that lands on the minute, with or without an action, while kept
    // stays true once one part brings a sound or AC bit. Channels alone do not keep a minute.
    ++slot.parts;
    slot.kept = slot.kept || action != 0;
    if (isRow && action == 0)
        ++slot.actionless;
    if (m_added.empty())
        m_added.reserve(kSlotCount); // a full day grows it no further than twice
    m_added.emplace_back(static_cast<std::uint16_t>(index), bits);
}

MergeReport MergeWatch::report() const {
    MergeReport report;
    // Indices rather than pointers, since report.fusions may move its elements as it grows.
    std::array<int, kSlotCount> fusionOf; // index into report.fusions, or -1
    fusionOf.fill(-1);
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const Slot& slot = m_slots[i];
        if (slot.parts == 0)
            continue;
        // A minute is a fusion when it survives and had two or more parts. A row without an action
        // beside a Melody row counts as a part of that fusion and is not listed as dropped.
        if (slot.kept && slot.parts > 1) {
            fusionOf[i] = static_cast<int>(report.fusions.size());
            Fusion& fusion = report.fusions.emplace_back();
            fusion.minute = static_cast<int>(i);
            fusion.parts.reserve(static_cast<std::size_t>(slot.parts));
        }
        // The minute is entered once per row, so that the size of droppedMinutes is the number of
        // removed rows.
        if (!slot.kept)
            report.droppedMinutes.insert(report.droppedMinutes.end(),
                                         static_cast<std::size_t>(slot.actionless),
                                         static_cast<int>(i));
    }
    // The parts in the order they came, each to its minute's fusion, ORed as the image ORs them.
    for (const auto& [index, bits] : m_added) {
        // Minutes with a single part and minutes that were not kept have no fusion to add to.
        if (fusionOf[index] < 0)
            continue;
        Fusion& fusion = report.fusions[static_cast<std::size_t>(fusionOf[index])];
        fusion.parts.push_back(bits);
        SlotBits& result = fusion.result;
        result.soundAndAc |= bits.soundAndAc;
        result.channels |= bits.channels;
        // Bits without a Selection must not mark the result as having one. Otherwise the numbers
        // are ORed: 5 (binary 101) and 6 (binary 110) give 7.
        if (bits.withSelection) {
            result.selection |= bits.selection;
            result.withSelection = true;
        }
    }
    report.unreadableTimes = m_unreadable;
    return report;
}

} // namespace qm530
