#pragma once

namespace qm530 {

// An sRGB colour, 0..255 a channel: what the readability rules work on, so the
// gui and the printer share them without the core knowing any toolkit.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

// The relative luminance of sRGB, 0 (black) .. 1 (white).
double relativeLuminance(Rgb colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
// Text wants at least 4.5, marks and lines at least 3.
double contrastRatio(Rgb a, Rgb b);
// share 0 gives from, 1 gives to.
Rgb mix(Rgb from, Rgb to, double share);
bool isDark(Rgb colour);

inline constexpr double kTextContrast = 4.5;
inline constexpr double kMarkContrast = 3.0;

// The preferred colour if it stands out from the background by minimum; else
// the preferred colour moved towards white or black (whichever stands out
// more) just far enough.
Rgb readableOn(Rgb background, Rgb preferred, double minimum);

// A tint of base towards tint, as strong as the text on it allows: all of the
// tint when the text stays readable on it, none when even base is too close.
// On a dark base the tint takes at most maxShareOnDark, so the rows stay dark.
Rgb tintKeepingText(Rgb base, Rgb tint, Rgb text, double minimum, double maxShareOnDark);

} // namespace qm530
