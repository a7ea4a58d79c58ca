#include "core/editing/MergeReport.h"

#include <algorithm>

namespace qm530 {

namespace {

constexpr std::uint8_t kSoundBits = 0x3;
constexpr std::uint8_t kActionBits = 0xF;
// A notice names at most this many minutes per kind; the rest are counted.
constexpr std::size_t kNamedMinutes = 6;

std::string clockText(int minuteOfDay) {
    const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(minuteOfDay / 60) + ":" + two(minuteOfDay % 60);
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
    const std::size_t first = time.find_first_not_of(' ');
    return "\"" + (first == std::string::npos ? std::string() : time.substr(first)) + "\"";
}

} // namespace

std::string mergeNotice(const MergeReport& report) {
    std::vector<std::string> parts;
    if (!report.mergedMinutes.empty())
        parts.push_back(listOf(clockTexts(report.mergedMinutes)) + " merged");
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

void MergeWatch::addRow(std::optional<std::size_t> slot, const SlotBits& bits,
                        std::string_view time) {
    if (!slot) {
        m_unreadable.emplace_back(time);
        return;
    }
    add(*slot, bits, true);
}

void MergeWatch::addBits(std::size_t slot, const SlotBits& bits) {
    if (slot < kSlotCount)
        add(slot, bits, false);
}

void MergeWatch::add(std::size_t index, const SlotBits& bits, bool isRow) {
    Slot& slot = m_slots[index];
    const auto action = static_cast<std::uint8_t>(bits.soundAndAc & kActionBits);
    // The number only counts where a sound plays it.
    const std::uint16_t selection = (action & kSoundBits) != 0 ? bits.selection : 0;
    if (!slot.used) {
        slot.used = true;
        slot.action = action;
        slot.selection = selection;
    } else if (slot.action != action || slot.selection != selection) {
        slot.merged = true;
    }
    slot.kept = slot.kept || action != 0;
    if (isRow && action == 0)
        ++slot.actionless;
}

MergeReport MergeWatch::report() const {
    MergeReport report;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const Slot& slot = m_slots[i];
        if (!slot.used)
            continue;
        if (slot.kept && slot.merged)
            report.mergedMinutes.push_back(static_cast<int>(i));
        if (!slot.kept)
            report.droppedMinutes.insert(report.droppedMinutes.end(),
                                         static_cast<std::size_t>(slot.actionless),
                                         static_cast<int>(i));
    }
    report.unreadableTimes = m_unreadable;
    return report;
}

} // namespace qm530
