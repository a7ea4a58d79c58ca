#include "gui/mainwindow/MainWindow.h"

#include "adapters/settings/AppSettings.h"
#include "gui/commands/DocumentCommands.h"
#include "gui/commands/ScheduleCommands.h"
#include "gui/commands/ScheduleDocument.h"
#include "gui/mainwindow/CommandActions.h"
#include "gui/mainwindow/CommandBinding.h"
#include "gui/mainwindow/KeyRouter.h"
#include "gui/mainwindow/MainMenus.h"
#include "gui/mainwindow/MainStatusBar.h"
#include "gui/mainwindow/MainToolBar.h"
#include "gui/mainwindow/UpdateRules.h"
#include "gui/mainwindow/WeekOverviewLinks.h"
#include "gui/mainwindow/WindowPlacement.h"
#include "gui/overview/WeekOverviewDock.h"
#include "gui/schedule/ScheduleView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

MainWindow::MainWindow(ScheduleDocument& document, MessageBoxes& messages, AppSettings& settings,
                       QWidget* parent)
    : QMainWindow(parent)
    , m_document(document)
    , m_settings(settings)
    , m_actions(new CommandActions(this))
    , m_commands(new ScheduleCommands(document, messages, settings, this))
    , m_view(&m_commands->createView(this)) {
    setObjectName(u"mainFrame"_s);
    setWindowIcon([] {
        QIcon icon(u":/qm530.png"_s);
        icon.addFile(u":/qm530-64.png"_s);
        return icon;
    }());
    bindCommands(*m_actions, *m_commands, *this);
    connect(m_actions, &CommandActions::commandIssued, this, &MainWindow::commandRouted);
    connect(m_actions, &CommandActions::commandDone, this, &MainWindow::updateCheckMarks);
    connect(m_actions, &CommandActions::commandHeld, this, &MainWindow::updateCheckMarks);
    connect(m_commands, &ScheduleCommands::stateChanged, this, &MainWindow::updateCheckMarks);
    connect(&m_document, &ScheduleDocument::titleChanged, this, &MainWindow::updateTitle);
    connect(&m_document, &ScheduleDocument::modifiedChanged, this, &MainWindow::setWindowModified);
    updateTitle();
}

MainWindow::~MainWindow() {
    // The router watches the whole application; it must not outlive the list.
    if (m_keyRouter)
        qApp->removeEventFilter(m_keyRouter);
}

QString MainWindow::windowTitleFor(const QString& documentTitle) {
    // "[*]" is where the platform shows that the week has unsaved changes.
    return documentTitle + u"[*] - " + u"  QM-530 (Program Timer)";
}

void MainWindow::updateTitle() {
    setWindowTitle(windowTitleFor(m_document.title()));
}

void MainWindow::toggleToolBar() {
    m_toolBar->setVisible(m_toolBar->isHidden());
}

void MainWindow::toggleStatusBar() {
    m_statusBar->setVisible(m_statusBar->isHidden());
}

void MainWindow::toggleWeekOverview() {
    m_weekOverview->setVisible(m_weekOverview->isHidden());
}

void MainWindow::showPlaced() {
    if (restoreGeometry(m_settings.windowGeometry())) {
        // Saved on another screen (or another arrangement of screens), the
        // place may reach past this one: the window must stay on screen.
        const bool maximised = isMaximized();
        const QRect saved = maximised ? normalGeometry() : geometry();
        const QScreen* screen = QGuiApplication::screenAt(saved.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect fitted =
                WindowPlacement(screen->availableGeometry(), WindowPlacement::kGuessedFrame)
                    .fitted(saved);
            if (fitted != saved)
                placeNormal(fitted);
        }
        if (maximised)
            showMaximized();
        else
            show();
        return;
    }
    // Maximised within the available area; un-maximised a centred share of it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        placeNormal(
            WindowPlacement(screen->availableGeometry(), WindowPlacement::kGuessedFrame).centred());
    showMaximized();
}

void MainWindow::placeNormal(const QRect& place) {
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    setGeometry(place);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (m_toolBar)
        m_toolBar->fitToWidth(width());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view->viewport() && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<const QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width())
            m_view->setUpColumns();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::updateRecentFiles(QMenu& fileMenu) {
    qDeleteAll(m_recentFileActions);
    m_recentFileActions.clear();
    const std::vector<QAction*> exits = m_actions->actionsFor(CommandId::AppExit);
    QAction* exit = exits.empty() ? nullptr : exits.front();
    const QStringList files = m_settings.recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        auto* action =
            new QAction(u"&%1 %2"_s.arg(i + 1).arg(QFileInfo(path).fileName()), &fileMenu);
        action->setStatusTip(path);
        connect(action, &QAction::triggered, this,
                [this, path] { m_commands->documents().openRecentFile(path); });
        fileMenu.insertAction(exit, action);
        m_recentFileActions.append(action);
    }
    if (!files.isEmpty())
        m_recentFileActions.append(fileMenu.insertSeparator(exit));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_commands->documents().settleUnsavedChanges()) {
        event->ignore();
        return;
    }
    m_settings.setWindowGeometry(saveGeometry());
    QMainWindow::closeEvent(event);
}

void MainWindow::createBars() {
    m_toolBar = new MainToolBar(*m_actions, this);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    m_statusBar = new MainStatusBar(this);
    setStatusBar(m_statusBar);
    connect(m_commands, &ScheduleCommands::statusMessage, m_statusBar,
            [this](const QString& text) { m_statusBar->showMessage(text); });

    buildMainMenu(*menuBar(), *m_actions);
    driveUndoActions(*m_actions, *m_commands);
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(u"listContextMenu"_s);
    buildContextMenu(*m_contextMenu, *m_actions);
    m_view->setContextMenu(m_contextMenu);
    setCentralWidget(m_view);
    m_view->setFocus(Qt::OtherFocusReason);
    // The columns follow the list's width (the overview opened, the window
    // resized, the scroll bar shown).
    m_view->viewport()->installEventFilter(this);

    // Menus evaluate the update rules as they open, like an idle update would.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateCheckMarks);
    if (QMenu* fileMenu = menuBar()->actions().constFirst()->menu()) {
        connect(fileMenu, &QMenu::aboutToShow, this,
                [this, fileMenu] { updateRecentFiles(*fileMenu); });
        updateRecentFiles(*fileMenu);
    }

    createWeekOverview();

    m_keyRouter = new KeyRouter(*this, *m_view, *m_actions, *m_statusBar);
    qApp->installEventFilter(m_keyRouter);
    updateCheckMarks();
}

void MainWindow::createWeekOverview() {
    m_weekOverview = new WeekOverviewDock(m_commands->state(), this);
    addDockWidget(Qt::RightDockWidgetArea, m_weekOverview);
    m_weekOverview->hide();
    connect(m_weekOverview, &QDockWidget::visibilityChanged, this, &MainWindow::updateCheckMarks);

    linkWeekOverview(m_weekOverview->overview(), *m_commands, *m_actions, *m_view->model());
}

void MainWindow::updateCheckMarks() {
    applyUpdateRules(*m_actions, m_commands->state(),
                     {.toolBar = m_toolBar != nullptr && !m_toolBar->isHidden(),
                      .statusBar = m_statusBar != nullptr && !m_statusBar->isHidden(),
                      .weekOverview = m_weekOverview != nullptr && !m_weekOverview->isHidden(),
                      .twentyFourHourClock = m_view->clockMode() == ClockMode::TwentyFourHour});
}

} // namespace qm530
