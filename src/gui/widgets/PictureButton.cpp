/*
 * Draws a push button, check box or radio button from numbered pictures, optionally cut to the
 * shape of a mask. setPictures loads the pictures and sets the shape; the event handlers keep the
 * hovering and pressing flags, and paintEvent picks a picture from those flags and the button's
 * state. User input changes the check state through toggleByUser, and the toggled signal then
 * unchecks the other radio buttons.
 */
#include "gui/widgets/PictureButton.h"

#include "core/picture/PictureRegion.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

QRegion regionOf(const QImage& mask) {
    // QImage::pixel returns 0xAARRGGBB. Dropping the alpha byte turns opaque white, 0xFFFFFFFF,
    // into 0xFFFFFF, which can be compared with kWhite.
    const auto rects = buildRegion(
        mask.width(), mask.height(),
        [&mask](int x, int y) { return static_cast<std::uint32_t>(mask.pixel(x, y)) & kWhite; },
        kWhite);
    QRegion region;
    // QRect built from two points includes both corners, hence the minus one: left 0 and right 10
    // cover the pixels 0 to 9.
    for (const RegionRect& r : rects)
        region += QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    return region;
}

// The picture with every pixel made transparent where the mask is white.
QImage maskedPicture(const QImage& picture, const QImage& mask) {
    // This format has an alpha channel, so a pixel set to 0 becomes fully transparent.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    // Only the area both images share is visited; picture pixels beyond the mask stay as they are.
    const int width = std::min(result.width(), mask.width());
    const int height = std::min(result.height(), mask.height());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((static_cast<std::uint32_t>(mask.pixel(x, y)) & kWhite) == kWhite)
                result.setPixel(x, y, 0);
    return result;
}

} // namespace

PictureButton::PictureButton(Kind kind, const QString& text, QWidget* parent)
    : QAbstractButton(parent)
    , m_kind(kind) {
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events arrive only while a button is held, and the hover look could
    // not follow the mouse.
    setMouseTracking(true);
    // Radio buttons unchecked by hand are allowed (the device dialogs do it), so
    // the group is kept by the buttons themselves rather than by auto-exclusion.
    setCheckable(kind != Kind::Push);
    // Unchecking the others fires their toggled signal with false, which this handler ignores, so
    // the calls do not go round in circles.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked && m_kind == Kind::Radio) {
            for (PictureButton* other : groupMembers())
                other->setChecked(false);
        }
    });
}

PictureButton::Kind PictureButton::kindOf(const QAbstractButton& box) {
    if (qobject_cast<const QCheckBox*>(&box))
        return Kind::CheckBox;
    if (qobject_cast<const QRadioButton*>(&box))
        return Kind::Radio;
    return Kind::Push;
}

// Puts a new button in the place of an existing one and deletes the old one, so the caller must
// not use the box pointer afterwards. Connections made to the old box end with it.
PictureButton* PictureButton::replace(QAbstractButton* box) {
    auto* button = new PictureButton(kindOf(*box), box->text(), box->parentWidget());
    button->setObjectName(box->objectName());
    button->setGeometry(box->geometry());
    button->setEnabled(box->isEnabled());
    // Has no effect on a push button, which is not checkable.
    button->setChecked(box->isChecked());
    // replaceWidget hands back the old layout item, which the caller owns, or null if the box was
    // not in the layout; deleting null does nothing.
    if (QWidget* parent = box->parentWidget(); parent && parent->layout())
        delete parent->layout()->replaceWidget(box, button, Qt::FindChildrenRecursively);
    // Asks whether the box would show if its parent did, so the answer holds in a window that is
    // not open yet.
    button->setVisible(box->isVisibleTo(box->parentWidget()));
    delete box;
    return button;
}

QString PictureButton::picturePath(int id) {
    // The files are named by what they show.
    switch (id) {
    case 154:
        return u":/box-unticked.png"_s;
    case 155:
        return u":/box-transferred.png"_s;
    case 156:
        return u":/box-ticked.png"_s;
    case 158:
        return u":/box-under-mouse.png"_s;
    default:
        return {};
    }
}

// An unknown number gives a null pixmap, which the drawing code takes as "no picture".
QPixmap PictureButton::loadPicture(int id) {
    const QString path = picturePath(id);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

void PictureButton::setPictures(int normal, int down, int hover, int disabled, int focus, int mask,
                                int mode, int border, int focusInset) {
    m_pictureIds = {normal, down, hover, disabled, focus, mask};
    m_normal = loadPicture(normal);
    m_down = loadPicture(down);
    m_hover = loadPicture(hover);
    // Number 0 means the normal picture serves here too. Any other number that cannot be loaded
    // leaves a null picture, and the plain button face is drawn.
    m_disabled = disabled == 0 ? m_normal : loadPicture(disabled);
    m_focus = loadPicture(focus);
    m_mask = loadPicture(mask);

    // Out-of-range modes are clamped: 7 becomes Tiled and -1 becomes Unscaled. 0 and 1 are cast
    // directly, so they depend on the numbering of DrawMode.
    m_drawMode = mode >= 2  ? DrawMode::Tiled
                 : mode < 0 ? DrawMode::Unscaled
                            : static_cast<DrawMode>(mode);
    m_border = border;
    m_focusInset = std::max(focusInset, 0);

    // A mask that cannot be loaded leaves the shape as it was, like no mask.
    if (!m_mask.isNull()) {
        // The widget mask limits painting as well as mouse hits, see hitButton.
        setMask(regionOf(m_mask.toImage()));
        if (m_drawMode == DrawMode::Unscaled)
            resize(m_mask.size());
    }
    update();
}

// The buttons a checked radio button unchecks: the others of its button group,
// or without one, the radio buttons beside it in the same parent.
QList<PictureButton*> PictureButton::groupMembers() const {
    QList<PictureButton*> members;
    // A button group takes precedence over the parent: its members may have different parents, and
    // any that are not a PictureButton are skipped.
    if (QButtonGroup* buttonGroup = group()) {
        for (QAbstractButton* button : buttonGroup->buttons())
            if (auto* imageButton = qobject_cast<PictureButton*>(button);
                imageButton && imageButton != this)
                members.append(imageButton);
        return members;
    }
    if (!parentWidget())
        return members;
    const auto siblings = parentWidget()->findChildren<PictureButton*>(Qt::FindDirectChildrenOnly);
    for (PictureButton* sibling : siblings)
        if (sibling != this && sibling->m_kind == Kind::Radio)
            members.append(sibling);
    return members;
}

// A user can check a radio button but not uncheck it; a push button has no state to change.
void PictureButton::toggleByUser() {
    if (m_kind == Kind::CheckBox)
        setChecked(!isChecked());
    else if (m_kind == Kind::Radio)
        setChecked(true);
}

QSize PictureButton::sizeHint() const {
    const QSize picture = m_normal.isNull() ? QSize(32, 32) : m_normal.size();
    // Room for the focus inset plus 2 pixels on either side, the same margin drawCaption uses.
    // With an inset of 3 it is 10, so a caption 40 wide asks for 50, and the height stays at least
    // that of the picture.
    const int margin = 2 * (m_focusInset + 2);
    const QSize caption = fontMetrics().size(Qt::TextSingleLine, text()) + QSize(margin, 0);
    return picture.expandedTo(caption);
}

// An empty mask() means no shape was set, and then the whole rectangle counts.
bool PictureButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos) && (mask().isEmpty() || mask().contains(pos));
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    // A press ends the hover look, and the pressing flag keeps it from coming back until the
    // release.
    if (event->button() == Qt::LeftButton && m_hovering) {
        m_hovering = false;
        update();
    }
    QAbstractButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pressing = true;
}

// Each button-down of a fast double click counts as a press of its own.
void PictureButton::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    // While pressed the base class keeps the down look following the cursor.
    if (!m_pressing && !m_hovering && hitButton(event->position().toPoint())) {
        // Brings the hover look back after a release, when the mouse is still inside and no enter
        // event will come.
        m_hovering = true;
        update();
    }
    QAbstractButton::mouseMoveEvent(event);
}

void PictureButton::enterEvent(QEnterEvent* event) {
    if (!m_pressing && !m_hovering) {
        m_hovering = true;
        update();
    }
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    m_hovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Toggles only if the press began here and the release is still on the shape; dragging off
        // before letting go cancels it. This runs before the base class handles the release, where
        // clicked() is emitted.
        if (m_pressing && hitButton(event->position().toPoint()))
            toggleByUser();
        m_pressing = false;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

// The keyboard acts on the press, not the release. Holding Space therefore flips a check box back
// and forth, while a radio button just stays checked.
void PictureButton::keyPressEvent(QKeyEvent* event) {
    // Every key-down counts, auto-repeat included.
    if (event->key() == Qt::Key_Space)
        toggleByUser();
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent* event) {
    // A press cut short by losing the focus must not toggle on a later release.
    m_pressing = false;
    QAbstractButton::focusOutEvent(event);
}

void PictureButton::drawPicture(QPainter& painter, const QPixmap& picture) const {
    const QRect target = rect();
    if (m_drawMode == DrawMode::Tiled) {
        painter.drawTiledPixmap(target, picture);
        return;
    }
    const bool stretched = m_drawMode == DrawMode::Stretched;
    if (m_mask.isNull()) {
        if (stretched)
            painter.drawPixmap(target, picture);
        else
            painter.drawPixmap(QPoint(0, 0), picture);
        return;
    }
    QImage image = picture.toImage();
    QImage mask = m_mask.toImage();
    if (stretched) {
        // Picture and mask are scaled to the same size, so that each mask pixel still matches its
        // picture pixel.
        image = image.scaled(target.size());
        mask = mask.scaled(target.size());
    }
    painter.drawImage(QPoint(0, 0), maskedPicture(image, mask));
}

// The picture of a state, or the button face where the state has none.
void PictureButton::drawFace(QPainter& painter, const QPixmap& picture) const {
    if (picture.isNull())
        painter.fillRect(rect(), palette().color(QPalette::Button));
    else
        drawPicture(painter, picture);
}

// The offset lets the disabled look draw the same text twice, slightly apart.
void PictureButton::drawCaption(QPainter& painter, const QColor& colour, QPoint offset) const {
    const int margin = m_focusInset + 2;
    const QRect textRect = rect().adjusted(margin, 0, -margin, 0).translated(offset);
    painter.setPen(colour);
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text());
}

// Paints from back to front: face, border, focus frame, caption. A disabled button returns early
// and shows no focus.
void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();

    if (!isEnabled()) {
        drawFace(painter, m_disabled);
        if (m_border != 0)
            qDrawWinPanel(&painter, rect(), colours, false);
        // A light copy with a darker one a pixel up and to the left gives the engraved look of
        // disabled text.
        drawCaption(painter, colours.color(QPalette::Light), QPoint(0, 0));
        drawCaption(painter, colours.color(QPalette::Disabled, QPalette::ButtonText),
                    QPoint(-1, -1));
        return;
    }

    // Checked looks the same as pressed, and both take precedence over hover and focus.
    if (isDown() || isChecked()) {
        drawFace(painter, m_down);
        if (m_border != 0)
            qDrawWinPanel(&painter, rect(), colours, true);
    } else {
        // Without a normal picture the plain face is drawn, even if hover or focus pictures exist.
        // Otherwise hover comes before focus.
        if (m_normal.isNull())
            drawFace(painter, m_normal);
        else if (m_hovering && !m_hover.isNull())
            drawPicture(painter, m_hover);
        else if (hasFocus() && !m_focus.isNull())
            drawPicture(painter, m_focus);
        else
            drawPicture(painter, m_normal);
        if (m_border != 0)
            qDrawWinPanel(&painter, rect(), colours, false);
    }

    if (hasFocus() && m_focusInset > 0) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // An inset of 4 on a 60 by 30 button gives a frame of 52 by 22.
        option.rect = rect().adjusted(m_focusInset, m_focusInset, -m_focusInset, -m_focusInset);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    // Read at every paint: a palette or style sheet set later must show.
    drawCaption(painter, colours.color(foregroundRole()), QPoint(0, 0));
    // Without a focus picture or inset the keyboard focus would not show at
    // all: frame the caption, as a check box does.
    if (hasFocus() && m_focusInset == 0 && m_focus.isNull() && !text().isEmpty()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        const QRect caption = painter.fontMetrics().boundingRect(
            rect().adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextSingleLine, text());
        // Leaves a little air round the text, 2 pixels at the sides and 1 above and below, but
        // never reaches outside the button.
        option.rect = caption.adjusted(-2, -1, 2, 1).intersected(rect());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace qm530
