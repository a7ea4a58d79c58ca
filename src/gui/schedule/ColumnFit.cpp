#include "gui/schedule/ColumnFit.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace qm530 {

std::vector<int> fitColumnWidths(const std::vector<int>& preferred, const std::vector<int>& least,
                                 int room) {
    std::vector<int> floor(preferred.size());
    for (std::size_t c = 0; c < preferred.size(); ++c)
        floor[c] = std::min(preferred[c], c < least.size() ? least[c] : 0);
    const long long wanted = std::accumulate(preferred.begin(), preferred.end(), 0LL);
    if (wanted <= room)
        return preferred;
    const long long needed = std::accumulate(floor.begin(), floor.end(), 0LL);
    if (needed >= room)
        return floor;
    // What each column may give, scaled so that the columns give just enough.
    const long long spare = wanted - needed;
    const long long give = wanted - room;
    std::vector<int> widths(preferred.size());
    long long given = 0;
    for (std::size_t c = 0; c < preferred.size(); ++c) {
        const long long share = (preferred[c] - floor[c]) * give / spare;
        widths[c] = preferred[c] - static_cast<int>(share);
        given += share;
    }
    // The rounding's last pixels come one each off the columns that still can
    // give (the spare is larger than what must be given, so this ends).
    for (std::size_t c = 0; given < give; c = (c + 1) % widths.size()) {
        if (widths[c] > floor[c]) {
            --widths[c];
            ++given;
        }
    }
    return widths;
}

} // namespace qm530
