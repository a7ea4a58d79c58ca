/*
 * Judges colours by the ratio of their luminances and shifts one of a pair until text can be read.
 * readableOn moves the text colour and tintKeepingText the background; both walk mix in 64 steps
 * and test each rounded result with contrastRatio, so they take the first colour that passes.
 */
#include "core/common/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace qm530 {

namespace {

double linear(int channel) {
    const double c = std::clamp(channel, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr int kSteps = 64;

} // namespace

double relativeLuminance(Rgb colour) {
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb mix(Rgb from, Rgb to, double share) {
    share = std::clamp(share, 0.0, 1.0);
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

// 1.05 / (L + 0.05) equals (L + 0.05) / 0.05 near L = 0.179; a background below that gains more
// from white.
bool isDark(Rgb colour) {
    // Where white and black text stand out equally.
    return relativeLuminance(colour) < 0.179;
}

Rgb readableOn(Rgb background, Rgb preferred, double minimum) {
    if (contrastRatio(background, preferred) >= minimum)
        return preferred;
    const Rgb extreme = isDark(background) ? kWhite : kBlack;
    for (int step = 1; step <= kSteps; ++step) {
        const Rgb moved = mix(preferred, extreme, static_cast<double>(step) / kSteps);
        if (contrastRatio(background, moved) >= minimum)
            return moved;
    }
    // Reached when even full white or black misses minimum, so the result may have less contrast
    // than asked for.
    return extreme;
}

Rgb tintKeepingText(Rgb base, Rgb tint, Rgb text, double minimum, double maxShareOnDark) {
    const double most = isDark(base) ? std::clamp(maxShareOnDark, 0.0, 1.0) : 1.0;
    // Strongest share first: with most at 0.5 the shares run 0.5, 0.492 and so on down to 0.008.
    for (int step = kSteps; step > 0; --step) {
        const Rgb tinted = mix(base, tint, most * step / kSteps);
        if (contrastRatio(tinted, text) >= minimum)
            return tinted;
    }
    return base;
}

} // namespace qm530
