// Under dark and high-contrast palettes the list, the week overview and the
// device dialogs stay readable: contrasts measured on the pixels they paint.
#include "MainWindowHarness.h"
#include "RecordingMessageBoxes.h"
#include "TestEnvironment.h"
#include "adapters/printer/ReadableColours.h"
#include "adapters/settings/AppSettings.h"
#include "core/schedule/WeekTables.h"
#include "gui/device/DownloadDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/overview/OverviewLegend.h"
#include "gui/overview/WeekOverview.h"
#include "gui/overview/WeekOverviewDock.h"
#include "gui/schedule/ScheduleView.h"

#include <QHash>
#include <QImage>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace qm530;
using qm530::test::tableEvent;

namespace {

// Renders widgets under three palettes and measures contrast on the resulting pixels, so colours
// that a widget or delegate picks for itself are caught as well. Each check builds its window or
// dialog first and sets the palette afterwards, which means that colours computed at construction
// must follow the change. The three checks share the rows of data(); measuredContrast() turns a
// grabbed image into a ratio, and the overview's chart colours are also compared directly. The
// palette built here sets the active and inactive groups alike, so the result does not hang on
// which window has the focus.
QPalette paletteOf(QColor window, QColor windowText, QColor base, QColor text, QColor highlight) {
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, windowText);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, windowText);
        palette.setColor(group, QPalette::Base, base);
        // With the same colour for alternate rows, the palette itself adds no striping to the
        // backgrounds.
        palette.setColor(group, QPalette::AlternateBase, base);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    return palette;
}

// The most common colour of the area is its background; the text is the pixel
// that stands out from it most (the core of a glyph's stem).
double measuredContrast(const QImage& image, const QRect& area) {
    // Counts how many pixels have each exact colour. Text edges smoothed into many shades then
    // split into small counts, while the flat background stays one large one.
    QHash<QRgb, int> counts;
    // Clipping keeps pixel() inside the image. QRect's bottom() and right() are the last pixels
    // inside, hence the <= in the loops.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // 1 is the ratio of a colour with itself. An area without pixels or with a single colour
    // therefore returns 1 and fails the thresholds used here.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrastRatio(QColor(background), QColor(it.key())));
    return best;
}

} // namespace

class DarkPaletteTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:

    // The shared rows for the _data slots below. The light row makes sure that colours are adapted
    // to the palette and not merely fixed for a dark one.
    void data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("dark") << paletteOf({53, 53, 53}, {230, 230, 230}, {35, 35, 35},
                                           {220, 220, 220}, {42, 130, 218});
        QTest::newRow("high contrast, dark")
            << paletteOf(Qt::black, Qt::white, Qt::black, Qt::white, {255, 255, 0});
        QTest::newRow("high contrast, light")
            << paletteOf(Qt::white, Qt::black, Qt::white, Qt::black, {0, 0, 160});
    }

    void listRowsAndMarkedCellsStayReadable_data() { data(); }
    void listRowsAndMarkedCellsStayReadable() {
        QFETCH(QPalette, palette);
        test::MainWindowHarness window;
        window.mainWindow().resize(1024, 768);
        // Row 2's Selection is one Save refuses: its cell is tinted as the cause.
        window.setWeekday(Weekday::Monday,
                          {tableEvent("08:00", "Melody", "12"), tableEvent("09:00", "Voice", "34"),
                           tableEvent("10:00", "Voice", "12abc")});
        window.commands().context().showWeekday(Weekday::Monday);
        // Set after the window is built, as a style sheet or a theme change does.
        window.mainWindow().setPalette(palette);
        // A selected row is painted in the highlight colours, which would hide the row and mark
        // tints measured here.
        window.view().clearSelection();
        QCoreApplication::processEvents();

        // The viewport is grabbed, not the whole view, because visualRect() gives viewport
        // coordinates. The header would otherwise shift every cell.
        const QImage image = window.view().viewport()->grab().toImage();
        // Two pixels are cut from each side, as a grid line or focus border could stand out more
        // than the text and be taken for it.
        const auto cellArea = [&window](int row, ListColumn column) {
            return window.view()
                .visualRect(window.view().model()->index(row, int(column)))
                .adjusted(2, 2, -2, -2);
        };
        for (const auto& [row, column] : {std::pair{1, ListColumn::Time},
                                          {1, ListColumn::MelodyVoice},
                                          {2, ListColumn::Selection}}) {
            // The two cells of row 1 stand for ordinary text, the one in row 2 for text on the
            // warning tint. 4.5 is the usual WCAG minimum for normal text.
            const double contrast = measuredContrast(image, cellArea(row, column));
            QVERIFY2(
                contrast >= 4.5,
                qPrintable(u"row %1 column %2: %3:1"_s.arg(row).arg(int(column)).arg(contrast)));
        }
        // The rows keep a tint of their own: the marked cell differs from its row.
        const QAbstractItemModel& model = *window.view().model();
        // Both cells are in the same row, so a difference can only come from the marking and not
        // from the row's own tint.
        QVERIFY(model.index(2, int(ListColumn::Selection)).data(Qt::BackgroundRole) !=
                model.index(2, int(ListColumn::Time)).data(Qt::BackgroundRole));
    }

    void deviceDialogWeekdayLabelsStayReadable_data() { data(); }
    void deviceDialogWeekdayLabelsStayReadable() {
        QFETCH(QPalette, palette);
        QTemporaryDir dir;
        AppSettings settings(dir.filePath(u"settings.ini"_s));
        // The path lies in a fresh temporary directory where nothing was created, so the dialog
        // finds no device to talk to.
        settings.setSerialDevicePath(1, dir.filePath(u"no-such-port"_s));
        test::RecordingMessageBoxes messages;
        WeekTables week;
        DownloadDialog dialog(week, 19200, settings, messages, nullptr, 0.05);
        dialog.setPalette(palette);
        for (const DeviceBox box : {DeviceBox::Monday, DeviceBox::Wednesday, DeviceBox::AllClear}) {
            PictureButton& button = *dialog.box(box);
            // grab() renders the button without the dialog being shown or run.
            const QImage image = button.grab().toImage();
            // Right of the picture, where the caption stands on the dialog.
            const double contrast = measuredContrast(image, image.rect().adjusted(40, 0, 0, 0));
            QVERIFY2(contrast >= 4.5,
                     qPrintable(u"%1: %2:1"_s.arg(button.text().trimmed()).arg(contrast)));
        }
    }

    void overviewTakesItsBackgroundAndMarksFromThePalette_data() { data(); }
    void overviewTakesItsBackgroundAndMarksFromThePalette() {
        QFETCH(QPalette, palette);
        test::MainWindowHarness window;
        window.mainWindow().resize(1280, 800);
        window.setWeekday(Weekday::Friday, {tableEvent("12:00", "Melody", "1", "OFF", "0010")});
        // The dock is opened before the palette changes, so a live overview has to take up the new
        // colours.
        window.mainWindow().weekOverview().show();
        window.mainWindow().setPalette(palette);
        WeekOverview& overview = window.mainWindow().weekOverview().overview();
        QTRY_VERIFY(overview.isVisible());

        const ChartColours& colours = overview.colours();
        QCOMPARE(colours.background, palette.color(QPalette::Base));
        // Marks are shapes, not text, so they are held to 3, the usual minimum for graphics; the
        // chart's text must reach 4.5.
        for (const QColor& mark : {colours.melody, colours.voice, colours.acOn, colours.acOff,
                                   colours.channels, colours.frame})
            QVERIFY2(contrastRatio(mark, colours.background) >= 3, qPrintable(mark.name()));
        QVERIFY(contrastRatio(colours.text, colours.background) >= 4.5);
        const QImage image = overview.grab().toImage();
        // 3 * 60 + 20 is minute 200, or 03:20. Only Friday was given an event, so Tuesday has no
        // mark there.
        const QPointF empty =
            overview.markCentre(Weekday::Tuesday, 3 * 60 + 20); // between two time lines
        // Exact equality: the bare chart shows the palette's base colour without any tint.
        QCOMPARE(image.pixelColor(empty.toPoint()), palette.color(QPalette::Base));

        OverviewLegend& legend = window.mainWindow().weekOverview().legend();
        QVERIFY(legend.isVisible());
        // The whole legend is measured, so this says that something in it stands out, not that
        // each entry does.
        QVERIFY(measuredContrast(legend.grab().toImage(), legend.rect()) >= 4.5);
    }
};

QM530_TEST_MAIN(DarkPaletteTest)
#include "DarkPaletteTest.moc"
