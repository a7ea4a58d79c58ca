#pragma once

#include "core/overview/OverviewScale.h"
#include "core/overview/WeekMarks.h"

#include <cstdint>
#include <vector>

namespace qm530 {

// The kinds of mark the chart tells apart, as bits.
enum MarkKind : std::uint8_t {
    kMelodyMark = 1,
    kVoiceMark = 2,
    kAcOnMark = 4,
    kAcOffMark = 8,
    kChannelsMark = 16,
};

// One band of a day's column, thickness pixels tall, and every kind of mark
// whose minute falls in it. Zoomed out many minutes share a band; it keeps each
// kind, so a crowded day shows all that happens in it, not the kind drawn last.
struct MarkSlot {
    double top = 0;
    std::uint8_t kinds = 0;

    bool has(MarkKind kind) const { return (kinds & kind) != 0; }
    bool operator==(const MarkSlot&) const = default;
};

std::uint8_t markKinds(const EventMark& mark);

// The bands of the day's marks inside the shown span, top to bottom. A mark
// belongs to the band holding the middle of its minute; bands lie at
// scale.top() + k x thickness.
std::vector<MarkSlot> markSlots(const std::vector<EventMark>& marks, const OverviewScale& scale,
                                double thickness);

} // namespace qm530
