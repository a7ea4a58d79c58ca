// The window on the screen sizes people have (run on offscreen screens of
// 1280 x 800 and 1024 x 768): un-maximised it is a centred share of the
// screen, a place saved on a larger screen comes back on this one, and the
// list's columns fit beside the week overview.
#include "MainWindowHarness.h"
#include "TestEnvironment.h"
#include "gui/mainwindow/MainStatusBar.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/WindowPlacement.h"
#include "gui/overview/WeekOverviewDock.h"
#include "gui/schedule/ColumnFit.h"
#include "gui/schedule/ScheduleView.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <vector>

using namespace Qt::Literals::StringLiterals;

// Checks where the main window lands and how wide its list columns become. Some checks drive a
// live window and wait with QTRY macros, as window states and layouts may settle only once events
// are processed; others hand plain rectangles and widths to WindowPlacement and fitColumnWidths
// and compare exact results. The live checks take their limits from the primary screen, so the
// same code serves both screen sizes, while the first check makes sure that screen is the expected
// one. Window geometry excludes the frame, so kGuessedFrame is added before a place is compared
// with the screen.
Q_DECLARE_METATYPE(std::vector<int>)

namespace qm530::test {

namespace {

QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The settings of a window last closed at `place` on another screen.
QByteArray geometrySavedAt(const QRect& place, bool maximised) {
    // The widget is never shown, so its place is saved as given instead of being adapted to this
    // screen first.
    QWidget window;
    window.setGeometry(place);
    if (maximised)
        window.setWindowState(Qt::WindowMaximized);
    return window.saveGeometry();
}

// Sums the columns as laid out now, to be held against the viewport width, which already excludes
// a visible vertical scroll bar.
int columnsWidth(const ScheduleView& view) {
    int width = 0;
    for (int c = 0; c < view.model()->columnCount(); ++c)
        width += view.columnWidth(c);
    return width;
}

} // namespace

class WindowSizeTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theScreenIsTheOneAskedFor();
    void unMaximisingGivesACentredShare();
    void aPlaceSavedOnALargerScreenComesBackOnThisOne_data();
    void aPlaceSavedOnALargerScreenComesBackOnThisOne();
    void placement_data();
    void placement();
    void columnFit_data();
    void columnFit();
    void listColumnsFitBesideTheWeekOverview();
};

void WindowSizeTest::theScreenIsTheOneAskedFor() {
    // Without its screen file the platform would test an 800 x 600 screen.
    const QByteArray expected = qgetenv("QM530_EXPECTED_SCREEN");
    // An unset variable fails the check instead of skipping it, so a run on an unknown screen
    // cannot pass unnoticed.
    QVERIFY2(!expected.isEmpty(), "set QM530_EXPECTED_SCREEN to the screen's WIDTHxHEIGHT");
    const QSize size = QGuiApplication::primaryScreen()->size();
    QCOMPARE(u"%1x%2"_s.arg(size.width()).arg(size.height()).toLatin1(), expected);
}

void WindowSizeTest::unMaximisingGivesACentredShare() {
    MainWindowHarness window;
    MainWindow& frame = window.mainWindow();
    // Starting maximised is a precondition: from a normal window, showNormal() would change
    // nothing and the wait below would time out.
    QVERIFY(frame.isMaximized());
    const QRect area = availableArea();
    const QRect maximised = frame.geometry();
    frame.showNormal();
    // Both the state and the geometry must have changed before the geometry is read, or the
    // maximised rectangle could be measured as the normal one.
    QTRY_VERIFY(!frame.isMaximized() && frame.geometry() != maximised);
    const QRect normal = frame.geometry();
    QVERIFY2(area.contains(normal.marginsAdded(WindowPlacement::kGuessedFrame)),
             qPrintable(u"%1,%2 %3x%4"_s.arg(normal.x())
                            .arg(normal.y())
                            .arg(normal.width())
                            .arg(normal.height())));
    // A real share: not the whole screen, and not a scrap of it.
    QVERIFY(normal.width() < area.width() * 9 / 10 && normal.width() > area.width() / 2);
    // Both bounds are strict: in an area 800 high, the height must lie between 401 and 719.
    QVERIFY(normal.height() < area.height() * 9 / 10 && normal.height() > area.height() / 2);
    // Centres are whole pixels, so halving odd sizes can shift them by one in each direction. The
    // limit of 2 on the summed distance allows 1,1 but not 2,1.
    const QPoint offCentre =
        normal.marginsAdded(WindowPlacement::kGuessedFrame).center() - area.center();
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(u"%1, %2 off centre"_s.arg(offCentre.x()).arg(offCentre.y())));
    QVERIFY(frame.mainStatusBar().isVisible());
}

void WindowSizeTest::aPlaceSavedOnALargerScreenComesBackOnThisOne_data() {
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("1920 x 1080, not maximised") << QRect(60, 40, 1800, 1000) << false;
    QTest::newRow("1920 x 1080, maximised") << QRect(0, 0, 1920, 1050) << true;
    QTest::newRow("right of this screen") << QRect(1500, 100, 600, 400) << false;
    QTest::newRow("below this screen") << QRect(100, 900, 600, 400) << false;
}

void WindowSizeTest::aPlaceSavedOnALargerScreenComesBackOnThisOne() {
    QFETCH(QRect, saved);
    QFETCH(bool, maximised);
    const QRect area = availableArea();
    // A place that already fitted would pass without being corrected, so a row that does fit this
    // screen is reported as a failure.
    QVERIFY(!area.contains(saved)); // the case this row is there for

    QTemporaryDir dir;
    AppSettings settings(dir.filePath(u"settings.ini"_s));
    // The place has to be in the settings before the application is started on them.
    settings.setWindowGeometry(geometrySavedAt(saved, maximised));
    RecordingMessageBoxes messages;
    TimerApplication app(messages, settings);
    QVERIFY(app.start());
    MainWindow& frame = app.mainWindow();
    QCOMPARE(frame.isMaximized(), maximised);
    // While maximised, the geometry says nothing about the restored place, so the window is
    // un-maximised before the place is checked.
    if (maximised)
        frame.showNormal();
    QTRY_VERIFY2(!frame.isMaximized() &&
                     area.contains(frame.geometry().marginsAdded(WindowPlacement::kGuessedFrame)),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(frame.geometry().x())
                                .arg(frame.geometry().y())
                                .arg(frame.geometry().width())
                                .arg(frame.geometry().height())));
    // On a 1280 wide screen the places 1800 and 1920 wide cannot keep their size, so only the 600
    // x 400 rows can come under the size check below.
    const QRect normal = frame.geometry();
    // A window that fits keeps its size; it only moves onto the screen.
    if (saved.marginsAdded(WindowPlacement::kGuessedFrame).width() <= area.width() &&
        saved.marginsAdded(WindowPlacement::kGuessedFrame).height() <= area.height())
        QCOMPARE(normal.size(), saved.size());
}

void WindowSizeTest::placement_data() {
    // Screens as the window manager leaves them: a panel at the top of the
    // first, a second screen to its right.
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("expected");
    // Expected places are computed from the frame constant, so they stay right if its margins
    // change.
    const QMargins frame = WindowPlacement::kGuessedFrame;
    const QRect laptop(0, 24, 1280, 776);
    const QRect second(1280, 0, 1024, 768);
    // The share is four fifths of the area, frame included: 1280 gives 1024, and 776 gives 620
    // after rounding down. Centred, it starts at 128 across and at 24 + (776 - 620) / 2 = 102
    // down. The frame comes off because fitted() returns the place without it.
    const QRect laptopShare = QRect(128, 102, 1024, 620).marginsRemoved(frame);
    QTest::newRow("inside: kept") << laptop << QRect(100, 100, 700, 500)
                                  << QRect(100, 100, 700, 500);
    QTest::newRow("title bar above the panel: moved down")
        << laptop << QRect(100, 30, 700, 500) << QRect(100, 24 + frame.top(), 700, 500);
    QTest::newRow("past the right edge: moved left")
        << laptop << QRect(900, 100, 700, 500) << QRect(1280 - frame.right() - 700, 100, 700, 500);
    QTest::newRow("status bar below the edge: moved up")
        << laptop << QRect(100, 400, 700, 500) << QRect(100, 800 - frame.bottom() - 500, 700, 500);
    // With the frame added, a place equal to the area no longer fits. It is replaced by the share,
    // not trimmed.
    QTest::newRow("the whole area, frame outside: the share") << laptop << laptop << laptopShare;
    QTest::newRow("larger than the area: the share")
        << laptop << QRect(0, 0, 1900, 1000) << laptopShare;
    QTest::newRow("empty: the share") << laptop << QRect() << laptopShare;
    QTest::newRow("on the second screen: kept")
        << second << QRect(1400, 100, 600, 400) << QRect(1400, 100, 600, 400);
    // The area starts at 1280, so 1200 lies on the neighbouring screen. Places are in desktop
    // coordinates, not relative to the area.
    QTest::newRow("second screen, left onto the first: moved right")
        << second << QRect(1200, 100, 600, 400) << QRect(1280 + frame.left(), 100, 600, 400);
}

void WindowSizeTest::placement() {
    QFETCH(QRect, area);
    QFETCH(QRect, saved);
    QFETCH(QRect, expected);
    const WindowPlacement placement(area, WindowPlacement::kGuessedFrame);
    QCOMPARE(placement.fitted(saved), expected);
    // centred() does not depend on the saved place. The outer share above, 128,102 with 1024 x
    // 620, has its centre at 639,411, as the laptop area does.
    const QRect centred = placement.centred().marginsAdded(WindowPlacement::kGuessedFrame);
    QVERIFY(area.contains(centred));
    QVERIFY((centred.center() - area.center()).manhattanLength() <= 1);
}

void WindowSizeTest::columnFit_data() {
    QTest::addColumn<std::vector<int>>("preferred");
    QTest::addColumn<std::vector<int>>("least");
    QTest::addColumn<int>("room");
    QTest::addColumn<std::vector<int>>("expected");
    using V = std::vector<int>;
    QTest::newRow("room to spare: kept")
        << V{81, 102, 163} << V{40, 60, 50} << 400 << V{81, 102, 163};
    QTest::newRow("just fits: kept") << V{81, 102, 163} << V{40, 60, 50} << 346 << V{81, 102, 163};
    QTest::newRow("even shares") << V{100, 100} << V{50, 50} << 150 << V{75, 75};
    // The widths are 75 over the room. The columns can give 100 and 50, so half of each is taken:
    // 50 and 25.
    QTest::newRow("in proportion to what each can give")
        << V{200, 100} << V{100, 50} << 225 << V{150, 75};
    // Each column owes 33 1/3 pixels. Three widths of 67 make 201, one too many, and the first
    // column gives up that pixel.
    QTest::newRow("rounding: the last pixel off the first")
        << V{100, 100, 100} << V{0, 0, 0} << 200 << V{66, 67, 67};
    QTest::newRow("a column at its least gives nothing")
        << V{60, 100} << V{60, 50} << 130 << V{60, 70};
    // The first column's least counts as 30, so it gives nothing and the second gives up all 30
    // missing pixels.
    QTest::newRow("a least above the preferred: the preferred")
        << V{30, 100} << V{60, 50} << 100 << V{30, 70};
    // The least widths win over the room: the result is 100 wide in a room of 60.
    QTest::newRow("too narrow for the least: the least")
        << V{100, 100} << V{50, 50} << 60 << V{50, 50};
    QTest::newRow("no columns") << V{} << V{} << 0 << V{};
}

void WindowSizeTest::columnFit() {
    QFETCH(std::vector<int>, preferred);
    QFETCH(std::vector<int>, least);
    QFETCH(int, room);
    QFETCH(std::vector<int>, expected);
    QCOMPARE(fitColumnWidths(preferred, least, room), expected);
}

void WindowSizeTest::listColumnsFitBesideTheWeekOverview() {
    MainWindowHarness window;
    // A full morning: the list has its vertical scroll bar.
    std::vector<ScheduleEvent> events;
    // One event a minute from 06:00 to 10:59, all at different times so that no two share a row's
    // minute.
    for (int minute = 0; minute < 300; ++minute)
        events.push_back(tableEvent(u"%1:%2"_s.arg(6 + minute / 60, 2, 10, QChar(u'0'))
                                        .arg(minute % 60, 2, 10, QChar(u'0'))
                                        .toStdString(),
                                    "Melody", "7", "ON", "1010"));
    window.setWeekday(Weekday::Monday, events);
    ScheduleView& view = window.view();
    // The scroll bar takes its width from the viewport, so the columns are measured only once it
    // is there.
    QTRY_VERIFY(view.verticalScrollBar()->isVisible());
    const auto fits = [&view] {
        return columnsWidth(view) <= view.viewport()->width() &&
               !view.horizontalScrollBar()->isVisible();
    };
    QTRY_VERIFY(fits());
    const int alone = columnsWidth(view);

    window.mainWindow().toggleWeekOverview();
    QTRY_VERIFY(window.mainWindow().weekOverview().isVisible());
    QTRY_VERIFY2(fits(), qPrintable(u"columns %1 in a list %2 wide"_s.arg(columnsWidth(view))
                                        .arg(view.viewport()->width())));
    // Strictly narrower: this shows that the overview really took room from the list, so the fit
    // was not free.
    QVERIFY(columnsWidth(view) < alone);
    // Narrowed, every column still shows its title and its widest text.
    for (int c = 0; c < view.model()->columnCount(); ++c)
        QVERIFY2(view.columnWidth(c) >= view.horizontalHeader()->sectionSizeHint(c),
                 qPrintable(view.model()->headerData(c, Qt::Horizontal).toString()));
    const QFontMetrics metrics(view.font());
    // The events here all say ON, so the wider OFF is measured separately to show that it would
    // fit too.
    QVERIFY(view.columnWidth(static_cast<int>(ListColumn::AC)) >
            metrics.horizontalAdvance(u"OFF"_s));

    // Hiding the overview must restore the exact former width; columns that stayed narrowed would
    // shrink further with use.
    window.mainWindow().toggleWeekOverview();
    QTRY_COMPARE(columnsWidth(view), alone);
}

} // namespace qm530::test

QM530_TEST_MAIN(qm530::test::WindowSizeTest)
#include "WindowSizeTest.moc"
