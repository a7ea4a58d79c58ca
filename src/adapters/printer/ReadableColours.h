#pragma once

#include "core/common/ColourContrast.h"

#include <QColor>

namespace qm530 {

// The core's readability rules on Qt colours, for the chart, the list and the
// device dialogs alike.
inline Rgb toRgb(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {rgb.red(), rgb.green(), rgb.blue()};
}

inline QColor toQColor(Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

inline double contrastRatio(const QColor& a, const QColor& b) {
    return contrastRatio(toRgb(a), toRgb(b));
}

inline QColor readableOn(const QColor& background, const QColor& preferred,
                         double minimum = kTextContrast) {
    return toQColor(readableOn(toRgb(background), toRgb(preferred), minimum));
}

inline QColor mixed(const QColor& from, const QColor& to, double share) {
    return toQColor(mix(toRgb(from), toRgb(to), share));
}

} // namespace qm530
