#pragma once

#include <QMargins>
#include <QRect>

namespace qm530 {

// Where the main window goes on a screen's available area when it is not
// maximised. Rectangles are the window's own (without the frame); the frame
// is the window manager's title bar and borders, guessed before it is known.
class WindowPlacement final {
public:
    WindowPlacement(const QRect& available, const QMargins& frame);

    // Room for a title bar and thin borders, before the window manager says.
    static constexpr QMargins kGuessedFrame{4, 32, 4, 4};
    // The share of the available area a first start gives the window.
    static constexpr int kSharePercent = 80;

    // A share of the area, centred with its frame: un-maximising then never
    // gives a window as large as the screen with its title bar off the top.
    QRect centred() const;
    // A saved place kept where it still lies wholly on the area; one that
    // reaches past it is moved in, and one larger than the area (saved on a
    // larger screen) becomes the centred share.
    QRect fitted(const QRect& saved) const;

private:
    QRect m_available;
    QMargins m_frame;
};

} // namespace qm530
