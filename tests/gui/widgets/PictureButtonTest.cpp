// The picture button with real mouse and key events on the offscreen platform.
#include "gui/widgets/PictureButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "TestEnvironment.h"

using namespace Qt::Literals::StringLiterals;
using qm530::PictureButton;

// Declares Kind to the metatype system, through which a test-table column stores its values and
// QFETCH takes them out again.
Q_DECLARE_METATYPE(PictureButton::Kind)

namespace {

// Picture ids as passed to setPictures() and picturePath(). None may be 0: setPictures() takes 0
// as no picture, and shownPicture() returns 0 when nothing matches.
constexpr int kUnticked = 154, kTransferred = 155, kTicked = 156, kUnderMouse = 158;
// Both points are relative to the button. kOutside lies 30 pixels left of it, which in a
// ButtonWindow is (10, 26), still inside the window.
const QPoint kOnPicture(16, 16);
const QPoint kOutside(-30, 16);

// Which of the four pictures the button shows in its top-left 32 x 32 pixels:
// its id, or 0 when it shows none of them.
int shownPicture(PictureButton& button) {
    // Both images are brought to RGB32, so that the comparison below sees only colours and no
    // difference in pixel format or alpha.
    const QImage shown =
        button.grab(QRect(0, 0, 32, 32)).toImage().convertToFormat(QImage::Format_RGB32);
    const QColor background = shown.pixelColor(0, 0); // every picture is clear there
    for (const int id : {kUnticked, kTransferred, kTicked, kUnderMouse}) {
        // Paints each candidate over the colour the button really has behind its picture, so the
        // match does not depend on the palette in use.
        QImage expected(32, 32, QImage::Format_RGB32);
        expected.fill(background);
        QPainter painter(&expected);
        painter.drawPixmap(0, 0, QPixmap(PictureButton::picturePath(id)));
        // Painting has to be finished before the image is read for the comparison.
        painter.end();
        // The comparison is exact: a single differing pixel, such as a focus mark reaching into
        // the picture, makes this id fail.
        if (expected == shown)
            return id;
    }
    return 0;
}

// A window with the button under test at (40, 10), room around it for the mouse.
struct ButtonWindow {
    explicit ButtonWindow(PictureButton::Kind kind = PictureButton::Kind::CheckBox) {
        window.resize(300, 60);
        // The window is the parent and deletes the button, so the pointer is valid exactly as long
        // as this struct's window.
        button = new PictureButton(kind, u"Mon"_s, &window);
        button->setGeometry(40, 10, 160, 32);
        // The order is normal, down, under the mouse. The ticked picture is the down picture and
        // also stands for the checked state.
        button->setPictures(kUnticked, kTicked, kUnderMouse);
        // Showing only requests the window. A test has to wait for qWaitForWindowExposed() before
        // it sends mouse events or relies on focus.
        window.show();
    }
    QWidget window;
    PictureButton* button = nullptr;
};

} // namespace

// QTest runs each private slot as a test, and once per table row where a slot of the same name
// plus _data exists. The tests build their own widgets, send events to them and then compare the
// state, the emitted signals and the painted pixels. QTRY_VERIFY is used where a change arrives
// through the event loop, a plain QVERIFY where the event has already been handled when the call
// returns.
class PictureButtonTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A box of the device dialogs (no focus picture, no inset) still shows
    // which one has the keyboard.
    void keyboardFocusShows() {
        ButtonWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Created after the button and therefore behind it in the tab order, so Tab pressed here
        // wraps round to the button.
        auto* other = new QPushButton(u"other"_s, &w.window);
        other->show();
        other->setFocus();
        // The reference image must be taken without focus, so the test waits until the button has
        // really lost it.
        QTRY_VERIFY(!w.button->hasFocus());
        const QImage without = w.button->grab().toImage();
        QTest::keyClick(other, Qt::Key_Tab); // as a keyboard user moves the focus
        QTRY_VERIFY(w.button->hasFocus());
        // The whole button is compared here, caption included, while the next check covers only
        // the picture. Together they require the focus mark to lie outside the picture's 32 x 32
        // pixels.
        QVERIFY(w.button->grab().toImage() != without);
        QCOMPARE(shownPicture(*w.button), kUnticked); // the picture itself is untouched
    }

    // The second click tells the kinds apart: a check box goes back to unchecked, while a radio
    // button stays checked.
    void clickFollowsTheKind_data() {
        QTest::addColumn<PictureButton::Kind>("kind");
        QTest::addColumn<bool>("afterFirstClick");
        QTest::addColumn<bool>("afterSecondClick");
        QTest::newRow("push") << PictureButton::Kind::Push << false << false;
        QTest::newRow("check box") << PictureButton::Kind::CheckBox << true << false;
        QTest::newRow("radio") << PictureButton::Kind::Radio << true << true;
    }

    void clickFollowsTheKind() {
        QFETCH(PictureButton::Kind, kind);
        QFETCH(bool, afterFirstClick);
        QFETCH(bool, afterSecondClick);
        ButtonWindow w(kind);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QSignalSpy clicked(w.button, &QAbstractButton::clicked);

        QTest::mouseClick(w.button, Qt::LeftButton, {}, kOnPicture);
        QCOMPARE(w.button->isChecked(), afterFirstClick);
        QTest::mouseClick(w.button, Qt::LeftButton, {}, kOnPicture);
        QCOMPARE(w.button->isChecked(), afterSecondClick);
        // clicked() counts clicks, not changes: the radio button's second click leaves it checked
        // and is still reported.
        QCOMPARE(clicked.count(), 2);

        // A push button has no check state to set.
        w.button->setChecked(true);
        // After two clicks the check box is unchecked again, so for it setChecked(true) is a real
        // change. The push button has to ignore the call.
        QCOMPARE(w.button->isChecked(), kind != PictureButton::Kind::Push);
    }

    void pictureFollowsCheckStateAndMouse() {
        ButtonWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QCOMPARE(shownPicture(*w.button), kUnticked);

        QTest::mouseMove(w.button, kOnPicture);
        // The hover state changes only when the move has been processed, so it is awaited before
        // the picture is grabbed.
        QTRY_VERIFY(w.button->isHovering());
        QCOMPARE(shownPicture(*w.button), kUnderMouse);
        QTest::mouseMove(&w.window, QPoint(5, 5));
        QTRY_VERIFY(!w.button->isHovering());
        QCOMPARE(shownPicture(*w.button), kUnticked);

        // Pressing ends the hover look and shows the down picture.
        QTest::mouseMove(w.button, kOnPicture);
        QTRY_VERIFY(w.button->isHovering());
        QTest::mousePress(w.button, Qt::LeftButton, {}, kOnPicture);
        // No waiting here: mousePress() delivers the event before it returns, and the hover state
        // must be gone at once.
        QVERIFY(!w.button->isHovering());
        QCOMPARE(shownPicture(*w.button), kTicked);
        QTest::mouseRelease(w.button, Qt::LeftButton, {}, kOnPicture);
        QVERIFY(w.button->isChecked());

        // Checked shows the check mark, under the mouse or not.
        QTest::mouseMove(w.button, kOnPicture + QPoint(1, 0));
        // The check state outranks the hover picture: kUnderMouse is set for this button but is
        // not shown.
        QCOMPARE(shownPicture(*w.button), kTicked);
        QTest::mouseMove(&w.window, QPoint(5, 5));
        QTRY_VERIFY(!w.button->isHovering());
        QCOMPARE(shownPicture(*w.button), kTicked);
    }

    // While the mouse button is held, isDown() follows whether the pointer is over the button. The
    // release decides: outside, it gives neither a click nor a change of the check state.
    void pressDraggedOffShowsDownOnlyOverTheButtonAndDoesNotToggle() {
        ButtonWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QSignalSpy clicked(w.button, &QAbstractButton::clicked);

        QTest::mousePress(w.button, Qt::LeftButton, {}, kOnPicture);
        QCOMPARE(shownPicture(*w.button), kTicked);
        // The left button is still held from the press above, so this is a drag and not a plain
        // move.
        QTest::mouseMove(w.button, kOutside);
        QTRY_VERIFY(!w.button->isDown());
        QCOMPARE(shownPicture(*w.button), kUnticked);
        QTest::mouseMove(w.button, kOnPicture);
        QTRY_VERIFY(w.button->isDown());
        QCOMPARE(shownPicture(*w.button), kTicked);
        // Leaves the button a second time, so that the release happens outside even though the
        // pointer had come back in between.
        QTest::mouseMove(w.button, kOutside);
        QTRY_VERIFY(!w.button->isDown());
        QTest::mouseRelease(w.button, Qt::LeftButton, {}, kOutside);

        QVERIFY(!w.button->isChecked());
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(shownPicture(*w.button), kUnticked);
    }

    void doubleClickTogglesTwice() {
        // mapTo() below turns the button's (16, 16) into (56, 26) of the window, because the
        // button sits at (40, 10).
        ButtonWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QSignalSpy changes(w.button, &QAbstractButton::toggled);

        // Through the window, as the window system delivers it: press, release,
        // then the second press as a double click, release.
        QTest::mouseDClick(w.window.windowHandle(), Qt::LeftButton, {},
                           w.button->mapTo(&w.window, kOnPicture));

        QCOMPARE(changes.count(), 2);
        // Each spy entry holds the arguments of one emission, so at(0).at(0) is the new state the
        // first toggle reported.
        QCOMPARE(changes.at(0).at(0).toBool(), true);
        QCOMPARE(changes.at(1).at(0).toBool(), false);
        QVERIFY(!w.button->isChecked());
    }

    void spaceTogglesOnEveryKeyDown_data() {
        QTest::addColumn<int>("autoRepeats");
        QTest::newRow("one press") << 0;
        QTest::newRow("one repeat") << 1;
        QTest::newRow("four repeats") << 4;
    }

    // Every key down toggles, repeats included, while the whole hold counts as one click.
    void spaceTogglesOnEveryKeyDown() {
        QFETCH(int, autoRepeats);
        ButtonWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.button->setFocus();
        QSignalSpy changes(w.button, &QAbstractButton::toggled);
        QSignalSpy clicked(w.button, &QAbstractButton::clicked);

        // The events are built by hand because the auto-repeat flag has to be set. sendEvent()
        // delivers them before it returns, so no waiting is needed.
        const auto send = [&](QEvent::Type type, bool autoRepeat) {
            QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, u" "_s, autoRepeat);
            QApplication::sendEvent(w.button, &event);
        };
        send(QEvent::KeyPress, false);
        // A held key arrives as pairs of release and press, both flagged as repeats. Only the very
        // first press and the very last release are unflagged.
        for (int i = 0; i < autoRepeats; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);

        QCOMPARE(changes.count(), autoRepeats + 1);
        // An even number of repeats makes an odd number of toggles: 4 repeats give 5 toggles and
        // end checked, 1 repeat gives 2 and ends unchecked.
        QCOMPARE(w.button->isChecked(), autoRepeats % 2 == 0);
        QCOMPARE(clicked.count(), 1);
    }

    void radioUnchecksTheOthersOfItsGroup_data() {
        QTest::addColumn<bool>("inButtonGroup");
        QTest::newRow("radio buttons of one parent") << false;
        QTest::newRow("button group") << true;
    }

    void radioUnchecksTheOthersOfItsGroup() {
        QFETCH(bool, inButtonGroup);
        QWidget window;
        window.resize(200, 200);
        std::array<PictureButton*, 3> radios{};
        QButtonGroup group;
        // The group must not enforce exclusivity itself, otherwise it would do the unchecking that
        // this test expects from PictureButton.
        group.setExclusive(false);
        for (int i = 0; i < 3; ++i) {
            radios[i] = new PictureButton(PictureButton::Kind::Radio, u"r"_s, &window);
            radios[i]->setGeometry(0, i * 40, 100, 32);
            if (inButtonGroup)
                group.addButton(radios[i]);
        }
        // A check box of the same parent, outside the button group in both runs. It has to keep
        // its check mark when a radio button is clicked.
        auto* box = new PictureButton(PictureButton::Kind::CheckBox, u"c"_s, &window);
        box->setGeometry(0, 120, 100, 32);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->setChecked(true);
        // Gives the click something to uncheck.
        radios[0]->setChecked(true);

        QTest::mouseClick(radios[2], Qt::LeftButton, {}, kOnPicture);

        QVERIFY(!radios[0]->isChecked());
        QVERIFY(!radios[1]->isChecked());
        QVERIFY(radios[2]->isChecked());
        QVERIFY(box->isChecked());
    }

    void disabledWithOnlyANormalPictureShowsItAndAnEmbossedCaption() {
        // Three clearly different colours, so that a caption pixel can be assigned to the light or
        // the grey text by its exact colour.
        const QColor light(255, 255, 255), grey(128, 128, 128), background(40, 80, 160);
        QWidget window;
        QPalette colours = window.palette();
        colours.setColor(QPalette::Window, background);
        colours.setColor(QPalette::Light, light);
        colours.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
        window.setPalette(colours);
        window.resize(300, 60);
        auto* button = new PictureButton(PictureButton::Kind::CheckBox, u"MMMM"_s, &window);
        QFont font = button->font();
        font.setPixelSize(16);
        // Smoothed glyph edges would have blended colours that match neither light nor grey.
        font.setStyleStrategy(QFont::NoAntialias);
        button->setFont(font);
        button->setGeometry(0, 0, 200, 32);
        button->setPictures(kTicked);
        button->setEnabled(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(shownPicture(*button), kTicked);
        // Starts at x = 40, to the right of the 32-pixel picture, so the picture's own pixels
        // cannot be counted as text.
        const QImage caption =
            button->grab(QRect(40, 0, 160, 32)).toImage().convertToFormat(QImage::Format_RGB32);
        // Both start empty and grow by union to the bounding box of the pixels of their colour.
        QRect lightPixels, greyPixels;
        for (int y = 0; y < caption.height(); ++y)
            for (int x = 0; x < caption.width(); ++x) {
                const QColor c = caption.pixelColor(x, y);
                if (c == light)
                    lightPixels |= QRect(x, y, 1, 1);
                else if (c == grey)
                    greyPixels |= QRect(x, y, 1, 1);
            }
        QVERIFY(!greyPixels.isEmpty());
        QVERIFY(!lightPixels.isEmpty());
        // The grey text lies one pixel up and left of the light one.
        QCOMPARE(lightPixels.right(), greyPixels.right() + 1);
        // If the last grey row is 20, the last light row has to be 21.
        QCOMPARE(lightPixels.bottom(), greyPixels.bottom() + 1);
    }

    // A mode below the range becomes Unscaled and one above it Tiled, so -3 and 7 end at the two
    // limits. A negative inset becomes 0.
    void setBitmapsClampsItsSettings_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("focusInset");
        QTest::addColumn<PictureButton::DrawMode>("drawMode");
        QTest::addColumn<int>("expectedInset");
        QTest::newRow("negative") << -3 << -2 << PictureButton::DrawMode::Unscaled << 0;
        QTest::newRow("stretched") << 1 << 4 << PictureButton::DrawMode::Stretched << 4;
        QTest::newRow("above tiled") << 7 << 0 << PictureButton::DrawMode::Tiled << 0;
    }

    void setBitmapsClampsItsSettings() {
        QFETCH(int, mode);
        QFETCH(int, focusInset);
        QFETCH(PictureButton::DrawMode, drawMode);
        QFETCH(int, expectedInset);
        PictureButton button(PictureButton::Kind::CheckBox, u"x"_s);
        // The five zeros leave out the other pictures, the mask among them. After them come the
        // mode, the border and the focus inset.
        button.setPictures(kUnticked, 0, 0, 0, 0, 0, mode, 3, focusInset);
        QCOMPARE(button.drawMode(), drawMode);
        QCOMPARE(button.focusInset(), expectedInset);
        QCOMPARE(button.border(), 3);
    }

    void tiledModeRepeatsThePicture() {
        ButtonWindow w;
        // The final 2 is the mode for tiling.
        w.button->setPictures(kTransferred, 0, 0, 0, 0, 0, 2);
        // Without a caption nothing is painted over the second tile, which starts at x = 32 and is
        // compared with the first.
        w.button->setText(QString());
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QImage whole = w.button->grab().toImage();
        QCOMPARE(whole.copy(32, 0, 32, 32), whole.copy(0, 0, 32, 32));
        QCOMPARE(shownPicture(*w.button), kTransferred);
    }

    // The frame picture as a mask: its white inside is cut out of the button.
    void maskShapesTheButton() {
        ButtonWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.button->setPictures(kUnticked, kTicked, 0, 0, 0, kUnderMouse, 0);
        // Setting a mask also resizes the button, here from 160 x 32 to the size of the mask
        // picture.
        QCOMPARE(w.button->size(), QSize(32, 32));
        QVERIFY(w.button->mask().contains(QPoint(3, 3)));
        QVERIFY(!w.button->mask().contains(QPoint(16, 16)));

        // The middle lies in the hole of the mask, so this click must not count, while the next
        // one hits the frame at the left edge.
        QTest::mouseClick(w.button, Qt::LeftButton, {}, QPoint(16, 16));
        QVERIFY(!w.button->isChecked());
        QTest::mouseClick(w.button, Qt::LeftButton, {}, QPoint(3, 16));
        QVERIFY(w.button->isChecked());

        // A call without a mask keeps the shape.
        w.button->setPictures(kUnticked);
        QVERIFY(!w.button->mask().contains(QPoint(16, 16)));
    }

    void replaceTakesTheBoxPlaceAndKind() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* box = new QCheckBox(u"Weekly"_s);
        layout->addWidget(box);
        // Checked beforehand, so that the test can see the state carried over to the new button.
        box->setChecked(true);
        // The box is not used after this call, since the button has taken its place.
        PictureButton* button = PictureButton::replace(box);
        QCOMPARE(button->kind(), PictureButton::Kind::CheckBox);
        QCOMPARE(button->text(), u"Weekly"_s);
        QVERIFY(button->isChecked());
        QCOMPARE(layout->indexOf(button), 0);
        // The old box must be gone from the window as soon as replace() returns, without a pass
        // through the event loop.
        QCOMPARE(window.findChildren<QCheckBox*>().size(), 0);
    }
};

// The .moc file included below holds the meta-object code for the Q_OBJECT class above, which is
// needed because the class is defined in a source file.
QM530_TEST_MAIN(PictureButtonTest)
#include "PictureButtonTest.moc"
