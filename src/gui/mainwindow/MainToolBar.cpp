/*
 * Builds the toolbar from the menu table and refits it to the width it is given. The constructor
 * makes the command buttons, then the weekday chooser from the finished weekday group, then adds
 * the large images if a dense screen is present. Later fitToWidth tries a list of size steps
 * through applyButtonSizes, which also swaps the seven weekday buttons for the chooser and
 * rewrites the tool tips. The toolbar's button style is the shared state: it tells the tool-tip
 * code whether the texts are hidden.
 */
#include "gui/mainwindow/MainToolBar.h"

#include "core/menu/MenuTable.h"
#include "gui/mainwindow/CommandActions.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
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
    // Image 3 at ratio 2 is the 80 x 64 piece starting at x = 240; at ratio 1 it is the 40 x 32
    // piece starting at x = 120.
    QPixmap image = strip.copy(index * size.width(), 0, size.width(), size.height());
    // Marks the 80 x 64 piece as 40 x 32 in logical size, so it is drawn sharper and not larger.
    image.setDevicePixelRatio(ratio);
    return image;
}

// Trimming makes a table text of nothing but spaces count as empty, which textAndKey relies on to
// leave out the brackets.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
}

// What a button says while its text is hidden: the text and the key.
QString textAndKey(CommandId id) {
    const CommandRow* row = findCommandRow(id);
    if (row == nullptr)
        return {};
    const QString key = fromView(row->keyHint);
    const QString text = fromView(row->toolbarText);
    // The text Download with the key F4 gives "Download (F4)". Both arguments are replaced in one
    // pass, so a % in the text is not taken for a place marker.
    return key.isEmpty() ? text : u"%1 (%2)"_s.arg(text, key);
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
        // An empty entry in the table stands for a separator.
        if (!item) {
            addSeparator();
            continue;
        }
        QAction* action = actions.create(*item, CommandPlace::ToolBar, this);
        const CommandRow* row = findCommandRow(*item);
        // A negative picture means no image. Such an action stays out of m_imageIndex too, so the
        // large strip passes it by.
        if (!strip.isNull() && row != nullptr && row->picture >= 0) {
            action->setIcon(QIcon(stripImage(strip, row->picture, 1.0)));
            m_imageIndex.emplace_back(action, row->picture);
        }
        if (weekdayOfCommand(*item))
            m_weekdays->addAction(action);
        // Must come before widgetForAction: the toolbar makes the button when the action is added.
        addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action))) {
            button->setFixedSize(kButtonSize);
            button->setAutoRaise(true);
            // Lets eventFilter see the button's tool-tip events.
            button->installEventFilter(this);
        }
    }
    createWeekdayChooser(actions);
    addLargeImagesWhenNeeded();
    // A dense screen may be plugged in later; once the large images were tried, further signals do
    // nothing.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &MainToolBar::addLargeImagesWhenNeeded);
}

// Needs the weekday group filled and its icons set, since the menu items are copied from those
// buttons.
void MainToolBar::createWeekdayChooser(CommandActions& actions) {
    m_weekdayChooser = new QToolButton(this);
    m_weekdayChooser->setObjectName(u"weekdayChooser"_s);
    m_weekdayChooser->setAccessibleName(u"Weekday"_s);
    m_weekdayChooser->setPopupMode(QToolButton::InstantPopup);
    m_weekdayChooser->setAutoRaise(true);
    m_weekdayChooser->setIconSize(kImageSize);
    // Items of their own: hiding the seven buttons must not hide these.
    auto* menu = new QMenu(m_weekdayChooser);
    auto* group = new QActionGroup(menu);
    for (QAction* button : m_weekdays->actions()) {
        QAction* item =
            actions.create(CommandActions::commandOf(*button), CommandPlace::MenuBar, menu);
        item->setIcon(button->icon());
        group->addAction(item);
        menu->addAction(item);
        // A change of weekday toggles two items, the old one off and the new one on; only the one
        // switched on updates the chooser.
        connect(item, &QAction::toggled, this, [this, item](bool checked) {
            if (checked)
                showWeekdayOnChooser(*item);
        });
    }
    m_weekdayChooser->setMenu(menu);
    // Gives the chooser a face before any item is toggled; value(0) is null if the group is empty.
    if (QAction* first = m_weekdays->actions().value(0))
        showWeekdayOnChooser(*first);
    // The returned action is kept because a widget inside a toolbar is shown and hidden through
    // its action, not by its own setVisible.
    m_weekdayChooserItem = addWidget(m_weekdayChooser);
    m_weekdayChooserItem->setObjectName(u"weekdayChooserItem"_s);
    m_weekdayChooserItem->setVisible(false);
}

void MainToolBar::showWeekdayOnChooser(const QAction& weekday) {
    const CommandId id = CommandActions::commandOf(weekday);
    const CommandRow* row = findCommandRow(id);
    m_weekdayChooser->setIcon(weekday.icon());
    m_weekdayChooser->setText(row ? fromView(row->toolbarText) : weekday.text());
    m_weekdayChooser->setToolTip(u"Weekday shown: %1 (click to choose another)"_s.arg(
        row ? fromView(row->menuText) : weekday.text()));
}

void MainToolBar::updateToolTips() {
    // With their texts, only commands whose prompt has a tool-tip part show
    // one; without, every button names itself and its key.
    for (QAction* action : actions()) {
        // Separators and the chooser carry no command to look up; the chooser's tip is set by
        // showWeekdayOnChooser.
        if (action->isSeparator() || action == m_weekdayChooserItem)
            continue;
        const CommandId id = CommandActions::commandOf(*action);
        action->setToolTip(textsHidden() ? textAndKey(id) : fromView(toolTipPrompt(id)));
    }
}

void MainToolBar::addLargeImagesWhenNeeded() {
    if (m_largeImagesAdded || !anyHighDensityScreen())
        return;
    // Set before loading, so a strip that cannot be read is not tried again for each new screen.
    m_largeImagesAdded = true;
    const QPixmap strip2x(u":/toolbar@2x.png"_s);
    if (strip2x.isNull())
        return;
    for (const auto& [action, index] : m_imageIndex) {
        // icon() returns a copy, so the enlarged icon has to be set back on the action.
        QIcon icon = action->icon();
        icon.addPixmap(stripImage(strip2x, index, 2.0));
        action->setIcon(icon);
    }
}

void MainToolBar::applyButtonSizes(const ButtonSizes& sizes) {
    // Comes first because updateToolTips, at the end, reads this style to choose between the tips.
    setToolButtonStyle(sizes.style);
    for (QAction* action : m_weekdays->actions())
        action->setVisible(!sizes.weekdayChooser);
    m_weekdayChooserItem->setVisible(sizes.weekdayChooser);
    for (QAction* action : actions()) {
        if (action == m_weekdayChooserItem)
            continue;
        // Separators are not tool buttons, so the cast gives null and they keep their own size.
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action)))
            button->setFixedSize(m_weekdays->actions().contains(action) ? sizes.weekday
                                                                        : sizes.command);
    }
    // The chooser's arrow takes room beside the image.
    m_weekdayChooser->setFixedSize(sizes.command + QSize(16, 0));
    // A button put in with addWidget does not follow the toolbar's style, so it is set by hand.
    m_weekdayChooser->setToolButtonStyle(sizes.style);
    updateToolTips();
}

void MainToolBar::fitToWidth(int width) {
    static constexpr std::array<ButtonSizes, 7> kSizes{{
        {kButtonSize, kButtonSize, Qt::ToolButtonTextUnderIcon},
        {kButtonSize, {56, 52}, Qt::ToolButtonTextUnderIcon},
        {{80, 52}, {48, 52}, Qt::ToolButtonTextUnderIcon},
        {{64, 52}, {44, 52}, Qt::ToolButtonTextUnderIcon},
        {{44, 40}, {44, 40}, Qt::ToolButtonIconOnly},
        // The images are 40 wide: at 800 pixels every button fits, without a gap.
        {{42, 40}, {40, 40}, Qt::ToolButtonIconOnly},
        // Narrower still, one chooser stands for the seven weekdays.
        {{42, 40}, {40, 40}, Qt::ToolButtonIconOnly, true},
    }};
    // On a vertical bar the width says nothing about the fit, so the sizes applied last stay.
    if (orientation() == Qt::Vertical)
        return;
    // The steps run from largest to smallest, and the first that fits wins. The second one narrows
    // seven weekdays from 100 to 56, saving 308 pixels. If none fits, the last stays applied.
    for (const ButtonSizes& sizes : kSizes) {
        applyButtonSizes(sizes);
        // The hint counts the buttons as they are now, so a step must be applied before it can be
        // measured.
        if (sizeHint().width() <= width)
            return;
    }
}

bool MainToolBar::eventFilter(QObject* watched, QEvent* event) {
    // Where the text shows, only commands whose prompt has a tool-tip part
    // show a tool tip; Qt would otherwise fall back to the button text.
    if (event->type() == QEvent::ToolTip && !textsHidden()) {
        // Null for anything but a tool button, and that event takes the normal path.
        const auto* button = qobject_cast<QToolButton*>(watched);
        if (button != nullptr && button->defaultAction() != nullptr &&
            toolTipPrompt(CommandActions::commandOf(*button->defaultAction())).empty())
            return true;
    }
    return QToolBar::eventFilter(watched, event);
}

} // namespace qm530
