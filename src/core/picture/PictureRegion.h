#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace qm530 {

// One rectangle of a window shape, right and bottom exclusive.
struct RegionRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const RegionRect&) const = default;
};

// The colour of the pixel at (x, y) as 0xRRGGBB.
using PixelAt = std::function<std::uint32_t(int x, int y)>;

// The shape a mask picture gives its button: the rows from the bottom one up,
// and in each row every maximal run of pixels that differ from the transparent
// colour as one rectangle one pixel high. A run that reaches the end of its row
// ends there, so a lone pixel in the last column still counts.
std::vector<RegionRect> buildRegion(int width, int height, const PixelAt& pixelAt,
                                    std::uint32_t transparent);

} // namespace qm530
