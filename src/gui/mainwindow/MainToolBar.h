#pragma once

#include "core/menu/MenuTable.h"

#include <QToolBar>

#include <utility>
#include <vector>

class QActionGroup;

namespace qm530 {

class CommandActions;

// The toolbar: 19 items as the menu table lays them out, text under 40 x 32
// images from one strip, and the seven weekday buttons as one exclusive check
// group. Its buttons are 100 x 52
// where the window is wide enough; on a narrower window they shrink, the
// weekdays first, so that every item stays on the bar (no overflow menu).
class MainToolBar final : public QToolBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainToolBar)

public:
    MainToolBar(CommandActions& actions, QWidget* parent = nullptr);

    static constexpr QSize kButtonSize{100, 52};
    static constexpr QSize kImageSize{40, 32};

    // Picks the largest button sizes with which every item fits in width.
    void fitToWidth(int width);

    QActionGroup* weekdayGroup() const { return m_weekdays; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ButtonSizes {
        QSize command;
        QSize weekday;
        Qt::ToolButtonStyle style;
    };
    void applyButtonSizes(const ButtonSizes& sizes);
    // The twice-as-large drawings, once a screen draws at a ratio above 1:
    // reading them costs start-up 2 ms that a normal screen never uses.
    void addLargeImagesWhenNeeded();

    QActionGroup* m_weekdays = nullptr;
    // Each button's action and the index of its image in the strips.
    std::vector<std::pair<QAction*, int>> m_imageIndex;
    bool m_largeImagesAdded = false;
};

} // namespace qm530
