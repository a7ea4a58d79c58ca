/*
 * Condenses a list of event marks into the coloured strips to draw on a vertical scale. The scale
 * is cut into bands of equal thickness, marks falling into the same band merge their kind bits,
 * and only bands with bits become slots, from top to bottom.
 */
#include "core/overview/MarkSlots.h"

#include <algorithm>
#include <cstddef>

namespace qm530 {

std::uint8_t markKinds(const EventMark& mark) {
    std::uint8_t kinds = 0;
    if (mark.sound == EventMark::Sound::Melody)
        kinds |= kMelodyMark;
    else if (mark.sound == EventMark::Sound::Voice)
        kinds |= kVoiceMark;
    if (mark.ac == EventMark::Ac::On)
        kinds |= kAcOnMark;
    else if (mark.ac == EventMark::Ac::Off)
        kinds |= kAcOffMark;
    if (mark.channels != 0)
        kinds |= kChannelsMark;
    return kinds;
}

std::vector<MarkSlot> markSlots(const std::vector<EventMark>& marks, const OverviewScale& scale,
                                double thickness) {
    // The minimum of 1 keeps the divisions below from dividing by zero and limits the number of
    // bands.
    thickness = std::max(thickness, 1.0);
    const double top = scale.top();
    const double bottom = scale.top() + scale.height();
    // One byte a band: a full week stays a few thousand steps a frame.
    std::vector<std::uint8_t> bands(static_cast<std::size_t>(scale.height() / thickness) + 1);
    for (const EventMark& mark : marks) {
        const double middle = scale.yOfMinute(mark.minute) + scale.minuteHeight() / 2;
        // Skipping marks above the top also keeps the offset from being negative before the
        // unsigned cast.
        if (middle < top || middle >= bottom)
            continue;
        const auto band = static_cast<std::size_t>((middle - top) / thickness);
        bands[std::min(band, bands.size() - 1)] |= markKinds(mark);
    }
    std::vector<MarkSlot> slots;
    for (std::size_t band = 0; band < bands.size(); ++band) {
        if (bands[band] != 0)
            slots.push_back({top + static_cast<double>(band) * thickness, bands[band]});
    }
    return slots;
}

} // namespace qm530
