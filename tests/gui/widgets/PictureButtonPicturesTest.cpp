// The pictures are compiled into the gui library; a test links it like the program
// does, so a picture that fails to load here would be missing in the program too.
#include <QApplication>
#include <QImage>
#include <QTest>

#include "TestEnvironment.h"
#include "gui/widgets/PictureButton.h"

using namespace Qt::Literals::StringLiterals;

class PictureButtonPicturesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picturesLoadWithTheirSizes_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("toolbar strip") << u":/toolbar.png"_s << QSize(680, 32);
        QTest::newRow("icon") << u":/qm530.png"_s << QSize(32, 32);
        QTest::newRow("large icon") << u":/qm530-64.png"_s << QSize(64, 64);
        for (const char* box : {"box-unticked", "box-ticked", "box-transferred", "box-under-mouse"})
            QTest::addRow("%s", box) << u":/%1.png"_s.arg(QLatin1StringView(box)) << QSize(32, 32);
        // The numbers the device dialogs give their boxes.
        for (const int id : {154, 155, 156, 158})
            QTest::addRow("picture %d", id)
                << qm530::PictureButton::picturePath(id) << QSize(32, 32);
    }

    void picturesLoadWithTheirSizes() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
    }

    // Toolbar buttons sit on the toolbar's own colour: every one of the 15 images
    // keeps a transparent corner and draws something in its middle.
    void toolbarImagesAreTransparentAroundTheirPicture() {
        const QImage strip(u":/toolbar.png"_s);
        QVERIFY(strip.hasAlphaChannel());
        for (int index = 0; index < 15; ++index) {
            const int left = index * 40;
            QCOMPARE(qAlpha(strip.pixel(left, 0)), 0);
            int opaque = 0;
            for (int y = 8; y < 24; ++y)
                for (int x = left + 12; x < left + 28; ++x)
                    opaque += qAlpha(strip.pixel(x, y)) == 255 ? 1 : 0;
            QVERIFY2(opaque > 40, qPrintable(u"image %1 is empty"_s.arg(index)));
        }
    }
};

QM530_TEST_MAIN(PictureButtonPicturesTest)
#include "PictureButtonPicturesTest.moc"
