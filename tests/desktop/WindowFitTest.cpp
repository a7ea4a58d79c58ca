// The main window on a real X server with a window manager (run by
// check-window.sh under Xvfb and openbox, never offscreen): the framed window
// and its status bar lie inside the screen's available area, and every toolbar
// item shows, with no overflow button; un-maximised, the window is centred on
// the screen.
#include "gui/mainwindow/MainWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cstdlib>

#include "MainWindowHarness.h"
#include "TestEnvironment.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString text(const QRect& r) {
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect globalRect(const QWidget& widget) {
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// Waits until the window manager has framed the window and stopped moving it.
bool waitUntilPlaced(QWidget& window) {
    if (!QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, 10000))
        return false;
    QRect last;
    int steady = 0;
    return QTest::qWaitFor(
        [&] {
            const QRect now = window.frameGeometry();
            steady = now == last ? steady + 1 : 0;
            last = now;
            return steady >= 5;
        },
        10000);
}

class WindowFitTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == u"xcb"_s,
                 "run under X with a window manager (tests/desktop/check-window.sh)");
    }

    void windowToolbarAndStatusBarFitTheScreen() {
        qm530::test::MainWindowHarness harness;
        QMainWindow& window = harness.mainWindow();
        QVERIFY2(waitUntilPlaced(window), "the window manager never framed the window");
        // Above scale 1 Qt rounds the window manager's frame margins to whole
        // logical pixels (openbox's 19-pixel title bar is 9.5 at scale 2), so
        // the logical rectangles may be off by one where the device's are not.
        const int rounding = window.devicePixelRatio() > 1.0 ? 1 : 0;
        const QRect available =
            window.screen()->availableGeometry().adjusted(-rounding, -rounding, rounding, rounding);
        qInfo("screen %s, available %s, frame %s", qPrintable(text(window.screen()->geometry())),
              qPrintable(text(available)), qPrintable(text(window.frameGeometry())));

        if (const QByteArray shot = qgetenv("QM530_SCREENSHOT"); !shot.isEmpty())
            window.screen()->grabWindow(0).save(QString::fromLocal8Bit(shot));

        // Every misfit is listed, so that one run shows all of them.
        QStringList problems;
        const auto expect = [&problems](bool ok, const QString& problem) {
            if (!ok)
                problems.append(problem);
        };
        expect(available.contains(window.frameGeometry()),
               u"frame %1 outside %2"_s.arg(text(window.frameGeometry()), text(available)));
        const QStatusBar* statusBar = window.statusBar();
        expect(statusBar->isVisible(), u"the status bar is hidden"_s);
        expect(available.contains(globalRect(*statusBar)),
               u"status bar %1 outside %2"_s.arg(text(globalRect(*statusBar)), text(available)));

        const QList<QToolBar*> toolBars = window.findChildren<QToolBar*>();
        int items = 0;
        for (const QToolBar* toolBar : toolBars) {
            if (!toolBar->isVisible())
                continue;
            const QRect bar = globalRect(*toolBar).intersected(available);
            for (QAction* action : toolBar->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                const QWidget* item = toolBar->widgetForAction(action);
                const QString name =
                    action->text().isEmpty() ? action->objectName() : action->text();
                ++items;
                if (!item || !item->isVisible()) {
                    problems.append(name + u" is hidden"_s);
                    continue;
                }
                expect(bar.contains(globalRect(*item)),
                       u"%1 at %2 outside the toolbar's visible %3"_s.arg(
                           name, text(globalRect(*item)), text(bar)));
            }
            for (const auto* extension :
                 toolBar->findChildren<QToolButton*>(u"qt_toolbar_ext_button"_s))
                expect(!extension->isVisible(), u"the toolbar shows its overflow button"_s);
        }
        for (const QString& problem : problems)
            qWarning("%s", qPrintable(problem));
        QVERIFY2(items > 0, "no toolbar item at all");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
    }

    void unMaximisedTheFramedWindowIsCentredOnTheScreen() {
        qm530::test::MainWindowHarness harness;
        QMainWindow& window = harness.mainWindow();
        QVERIFY2(waitUntilPlaced(window), "the window manager never framed the window");
        const QRect maximised = window.frameGeometry();
        window.showNormal();
        QVERIFY2(QTest::qWaitFor([&] { return window.frameGeometry() != maximised; }, 10000),
                 "un-maximising left the window as it was");
        QVERIFY(waitUntilPlaced(window));
        const QRect available = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        qInfo("available %s, un-maximised frame %s", qPrintable(text(available)),
              qPrintable(text(frame)));
        if (const QByteArray shot = qgetenv("QM530_SCREENSHOT"); !shot.isEmpty())
            window.screen()->grabWindow(0).save(
                QString::fromLocal8Bit(shot).replace(u".png"_s, u"-normal.png"_s));
        QVERIFY2(available.contains(frame), qPrintable(text(frame)));
        QVERIFY2(available.contains(globalRect(*window.statusBar())),
                 qPrintable(text(globalRect(*window.statusBar()))));
        QVERIFY(frame.width() < available.width() && frame.height() < available.height());
        // The frame's size is a guess until the window manager has framed it.
        const QPoint offCentre = frame.center() - available.center();
        QVERIFY2(std::abs(offCentre.x()) <= 8 && std::abs(offCentre.y()) <= 16,
                 qPrintable(u"%1, %2 off centre"_s.arg(offCentre.x()).arg(offCentre.y())));
    }
};

} // namespace

QM530_TEST_MAIN(WindowFitTest)
#include "WindowFitTest.moc"
