/*
 * Computes window rectangles by adding the frame, placing the framed rectangle on the area and
 * taking the frame off again.
 */
#include "gui/mainwindow/WindowPlacement.h"

#include <algorithm>

namespace qm530 {

WindowPlacement::WindowPlacement(const QRect& available, const QMargins& frame)
    : m_available(available)
    , m_frame(frame) {}

QRect WindowPlacement::centred() const {
    QRect framed(0, 0, m_available.width() * kSharePercent / 100,
                 m_available.height() * kSharePercent / 100);
    framed.moveCenter(m_available.center());
    return framed.marginsRemoved(m_frame);
}

QRect WindowPlacement::fitted(const QRect& saved) const {
    QRect framed = saved.marginsAdded(m_frame);
    if (m_available.contains(framed))
        return saved;
    if (framed.width() > m_available.width() || framed.height() > m_available.height() ||
        saved.isEmpty())
        return centred();
    // QRect::right() is left + width - 1, hence the + 1: on an area from 0 to 1919, a frame 1000
    // wide may start at 920 at most. The size check above keeps the upper bound from falling below
    // the lower.
    framed.moveLeft(
        std::clamp(framed.left(), m_available.left(), m_available.right() - framed.width() + 1));
    framed.moveTop(
        std::clamp(framed.top(), m_available.top(), m_available.bottom() - framed.height() + 1));
    return framed.marginsRemoved(m_frame);
}

} // namespace qm530
