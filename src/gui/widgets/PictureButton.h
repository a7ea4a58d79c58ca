#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

#include <cstdint>

namespace qm530 {

// A button that paints itself from pictures (normal, down, hover, disabled,
// focus), so that a dialog's check box or radio button can be shown as a
// picture and still behave as one: check boxes and radio buttons are
// checkable, and a radio button that becomes checked unchecks the others of
// its group. A mask picture can
// cut the button to a shape. Pictures are given by number (see picturePath);
// 0 means none.
class PictureButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureButton)

public:
    enum class Kind { Push = 0, CheckBox = 2, Radio = 4 };
    enum class DrawMode : std::int16_t { Unscaled = 0, Stretched = 1, Tiled = 2 };
    // The picture numbers of the last setPictures call, as given.
    struct PictureIds {
        int normal = 0;
        int down = 0;
        int hover = 0;
        int disabled = 0;
        int focus = 0;
        int mask = 0;

        bool operator==(const PictureIds&) const = default;
    };

    PictureButton(Kind kind, const QString& text, QWidget* parent = nullptr);

    // Takes the place of a check box, radio button or push button: its kind,
    // text, geometry, enabled state and place in the parent's layout. The old
    // box is deleted.
    static PictureButton* replace(QAbstractButton* box);
    static Kind kindOf(const QAbstractButton& box);

    // Replaces every picture and setting. A missing picture is no error: that
    // state is painted in the button face colour. Without a disabled picture the
    // normal one serves. With a mask the button takes the mask's shape (white is
    // outside), and in unscaled mode the mask's size.
    void setPictures(int normal, int down = 0, int hover = 0, int disabled = 0, int focus = 0,
                     int mask = 0, int mode = 0, int border = 0, int focusInset = 0);

    Kind kind() const { return m_kind; }
    PictureIds pictureIds() const { return m_pictureIds; }
    bool isHovering() const { return m_hovering; }
    DrawMode drawMode() const { return m_drawMode; }
    int border() const { return m_border; }
    int focusInset() const { return m_focusInset; }

    QSize sizeHint() const override;

    // The resource of a picture number: 154 the unticked box, 155 the box of a
    // weekday transferred, 156 the ticked box, 158 the box under the mouse.
    // Empty for a number without a picture.
    static QString picturePath(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    // The check state changes on the press itself (see toggleByUser), never
    // again on the click that follows.
    void nextCheckState() override {}

private:
    static QPixmap loadPicture(int id);
    void toggleByUser();
    void drawPicture(QPainter& painter, const QPixmap& picture) const;
    void drawFace(QPainter& painter, const QPixmap& picture) const;
    void drawCaption(QPainter& painter, const QColor& colour, QPoint offset) const;
    QList<PictureButton*> groupMembers() const;

    const Kind m_kind;
    PictureIds m_pictureIds;
    bool m_hovering = false;
    bool m_pressing = false;
    QPixmap m_normal;
    QPixmap m_down;
    QPixmap m_disabled;
    QPixmap m_mask;
    QPixmap m_hover;
    QPixmap m_focus;
    int m_focusInset = 0;
    int m_border = 0;
    DrawMode m_drawMode = DrawMode::Stretched;
};

} // namespace qm530
