#pragma once

#include "commands/CommandIds.h"

#include <QToolBar>

class QActionGroup;

namespace qm530 {

class CommandActions;

// Toolbar 128: 18 items, text under 40 x 32 images from one strip, buttons of
// 100 x 52, and the seven weekday buttons as one exclusive check group.
class MainToolBar final : public QToolBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainToolBar)

public:
    MainToolBar(CommandActions& actions, QWidget* parent = nullptr);

    static constexpr QSize kButtonSize{100, 52};
    static constexpr QSize kImageSize{40, 32};

    QActionGroup* weekdayGroup() const { return m_weekdays; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QActionGroup* m_weekdays = nullptr;
};

} // namespace qm530
