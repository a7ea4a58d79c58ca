#include "gui/mainwindow/MainToolBar.h"

#include "core/menu/MenuTable.h"
#include "gui/mainwindow/CommandActions.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// One image of a strip drawn at ratio: 1, or 2 for the twice-as-large strip of
// high-density screens.
QPixmap stripImage(const QPixmap& strip, int index, qreal ratio) {
    const QSize size = MainToolBar::kImageSize * ratio;
    QPixmap image = strip.copy(index * size.width(), 0, size.width(), size.height());
    image.setDevicePixelRatio(ratio);
    return image;
}

bool anyHighDensityScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [](const QScreen* screen) { return screen->devicePixelRatio() > 1.0; });
}

} // namespace

MainToolBar::MainToolBar(CommandActions& actions, QWidget* parent)
    : QToolBar(parent)
    , m_weekdays(new QActionGroup(this)) {
    setObjectName(u"mainToolBar"_s);
    setWindowTitle(u"Toolbar"_s);
    setMovable(true);
    setFloatable(true);
    setAllowedAreas(Qt::AllToolBarAreas);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(kImageSize);
    setContentsMargins(3, 3, 3, 3);
    m_weekdays->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);

    const QPixmap strip(u":/toolbar.png"_s);
    for (const MenuItem& item : kToolBar) {
        if (!item) {
            addSeparator();
            continue;
        }
        QAction* action = actions.create(*item, CommandPlace::ToolBar, this);
        const CommandRow* row = findCommandRow(*item);
        if (!strip.isNull() && row != nullptr && row->picture >= 0) {
            action->setIcon(QIcon(stripImage(strip, row->picture, 1.0)));
            m_imageIndex.emplace_back(action, row->picture);
        }
        if (weekdayOfCommand(*item))
            m_weekdays->addAction(action);
        addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action))) {
            button->setFixedSize(kButtonSize);
            button->setAutoRaise(true);
            button->installEventFilter(this);
        }
    }
    addLargeImagesWhenNeeded();
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &MainToolBar::addLargeImagesWhenNeeded);
}

void MainToolBar::addLargeImagesWhenNeeded() {
    if (m_largeImagesAdded || !anyHighDensityScreen())
        return;
    m_largeImagesAdded = true;
    const QPixmap strip2x(u":/toolbar@2x.png"_s);
    if (strip2x.isNull())
        return;
    for (const auto& [action, index] : m_imageIndex) {
        QIcon icon = action->icon();
        icon.addPixmap(stripImage(strip2x, index, 2.0));
        action->setIcon(icon);
    }
}

void MainToolBar::applyButtonSizes(const ButtonSizes& sizes) {
    setToolButtonStyle(sizes.style);
    for (QAction* action : actions()) {
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action)))
            button->setFixedSize(m_weekdays->actions().contains(action) ? sizes.weekday
                                                                        : sizes.command);
    }
}

void MainToolBar::fitToWidth(int width) {
    static constexpr std::array<ButtonSizes, 6> kSizes{{
        {kButtonSize, kButtonSize, Qt::ToolButtonTextUnderIcon},
        {kButtonSize, {56, 52}, Qt::ToolButtonTextUnderIcon},
        {{80, 52}, {48, 52}, Qt::ToolButtonTextUnderIcon},
        {{64, 52}, {44, 52}, Qt::ToolButtonTextUnderIcon},
        {{44, 40}, {44, 40}, Qt::ToolButtonIconOnly},
        // The images are 40 wide: at 800 pixels every button fits, without a gap.
        {{42, 40}, {40, 40}, Qt::ToolButtonIconOnly},
    }};
    if (orientation() == Qt::Vertical)
        return;
    for (const ButtonSizes& sizes : kSizes) {
        applyButtonSizes(sizes);
        if (sizeHint().width() <= width)
            return;
    }
}

bool MainToolBar::eventFilter(QObject* watched, QEvent* event) {
    // Only commands whose prompt has a tool-tip part show a tool tip; Qt would
    // otherwise fall back to the button text.
    if (event->type() == QEvent::ToolTip) {
        const auto* button = qobject_cast<QToolButton*>(watched);
        if (button != nullptr && button->defaultAction() != nullptr &&
            toolTipPrompt(CommandActions::commandOf(*button->defaultAction())).empty())
            return true;
    }
    return QToolBar::eventFilter(watched, event);
}

} // namespace qm530
