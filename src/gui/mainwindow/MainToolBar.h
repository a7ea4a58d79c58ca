#pragma once

#include "core/menu/MenuTable.h"

#include <QToolBar>

#include <utility>
#include <vector>

class QActionGroup;
class QToolButton;

namespace qm530 {

class CommandActions;

// The toolbar: the items as the menu table lays them out, text under 40 x 32
// images from one strip, and the seven weekday buttons as one exclusive check
// group. Its buttons are 100 x 52
// where the window is wide enough; on a narrower window they shrink, the
// weekdays first, then lose their texts, and at last the seven weekdays give
// way to one weekday chooser, so that every item stays on the bar (no
// overflow menu) down to 640 pixels. A button without its text tells it, and
// its key, in its tool tip.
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
    // The one button that stands for the seven weekdays on a narrow window.
    QToolButton* weekdayChooser() const { return m_weekdayChooser; }
    bool textsHidden() const { return toolButtonStyle() == Qt::ToolButtonIconOnly; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ButtonSizes {
        QSize command;
        QSize weekday;
        Qt::ToolButtonStyle style;
        bool weekdayChooser = false;
    };
    void applyButtonSizes(const ButtonSizes& sizes);
    // The twice-as-large drawings, once a screen draws at a ratio above 1:
    // reading them costs start-up 2 ms that a normal screen never uses.
    void addLargeImagesWhenNeeded();
    void createWeekdayChooser(CommandActions& actions);
    void showWeekdayOnChooser(const QAction& weekday);
    void updateToolTips();

    QActionGroup* m_weekdays = nullptr;
    QToolButton* m_weekdayChooser = nullptr;
    QAction* m_weekdayChooserItem = nullptr;
    // Each button's action and the index of its image in the strips.
    std::vector<std::pair<QAction*, int>> m_imageIndex;
    bool m_largeImagesAdded = false;
};

} // namespace qm530
