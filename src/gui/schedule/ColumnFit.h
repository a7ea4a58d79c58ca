#pragma once

#include <vector>

namespace qm530 {

// Column widths for a list `room` pixels wide: the preferred widths where
// they fit; otherwise each column gives up part of what it has above its
// least width, all in the same proportion, so that the columns just fill the
// room; the least widths where even they do not fit (a scroll bar then).
std::vector<int> fitColumnWidths(const std::vector<int>& preferred, const std::vector<int>& least,
                                 int room);

} // namespace qm530
