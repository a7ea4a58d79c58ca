/*
 * Turns a mask picture into flat rectangles, scanning each row once with a single x that both the
 * skipping and the measuring loop move on.
 */
#include "core/picture/PictureRegion.h"

namespace qm530 {

std::vector<RegionRect> buildRegion(int width, int height, const PixelAt& pixelAt,
                                    std::uint32_t transparent) {
    std::vector<RegionRect> rects;
    rects.reserve(40);
    for (int y = height - 1; y >= 0; --y) {
        int x = 0;
        while (x < width) {
            if (pixelAt(x, y) == transparent) {
                ++x;
                continue;
            }
            const int runStart = x;
            while (x < width && pixelAt(x, y) != transparent)
                ++x;
            // x already stands one past the run, so pixels 2 to 4 give left 2 and right 5.
            rects.push_back({runStart, y, x, y + 1});
        }
    }
    return rects;
}

} // namespace qm530
