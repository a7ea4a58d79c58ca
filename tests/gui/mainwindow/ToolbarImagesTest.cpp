// The toolbar's images as the screen draws them. ctest runs this at ratio 1
// and at ratio 2 (QT_SCALE_FACTOR=2): each button's image must be the strip
// drawn for that ratio, never a scaled copy of the other one.
#include "gui/mainwindow/MainToolBar.h"
#include "gui/mainwindow/MainWindow.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QTest>

#include "MainWindowHarness.h"
#include "TestEnvironment.h"

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

class ToolbarImagesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachButtonShowsTheStripDrawnForTheScreensRatio() {
        MainWindowHarness window;
        const qreal ratio = window.mainWindow().devicePixelRatio();
        QVERIFY(ratio == 1.0 || ratio == 2.0);
        const QImage strip = QImage(ratio > 1.0 ? u":/toolbar@2x.png"_s : u":/toolbar.png"_s)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!strip.isNull());
        const QSize size = MainToolBar::kImageSize;
        // The strip's image of each button, in the toolbar's order.
        const QList<int> expected{0, 1, 2, 3, 15, 4, 5, 16, 6, 7, 8, 9, 10, 11, 12, 13, 14};
        QList<int> matched;
        for (QAction* action : window.mainWindow().toolBar().actions()) {
            // The weekday chooser of a narrow window has no picture of its own.
            if (action->isSeparator() || action->objectName() == u"weekdayChooserItem"_s)
                continue;
            const QImage shown = action->icon()
                                     .pixmap(size, ratio)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(shown.size(), size * ratio);
            int found = -1;
            for (int index = 0; (index + 1) * size.width() * ratio <= strip.width(); ++index) {
                const QRect part(QPoint(int(index * size.width() * ratio), 0), size * ratio);
                if (strip.copy(part) == shown)
                    found = index;
            }
            matched.append(found);
        }
        QCOMPARE(matched, expected);
    }
};

} // namespace qm530::test

QM530_TEST_MAIN(qm530::test::ToolbarImagesTest)
#include "ToolbarImagesTest.moc"
