#include "mainwindow/MainWindow.h"

#include "editing/ScheduleState.h"
#include "mainwindow/AcceleratorKeys.h"
#include "mainwindow/CommandActions.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MainToolBar.h"
#include "mainwindow/PreTranslateFilter.h"
#include "mainwindow/ScheduleDocument.h"
#include "schedule/ScheduleView.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

MainWindow::MainWindow(ScheduleDocument& document, MessageBoxes& messages, AppSettings& settings,
                       QWidget* parent)
    : QMainWindow(parent)
    , m_document(document)
    , m_actions(new CommandActions(this))
    , m_view(new ScheduleView(document, messages, settings, this)) {
    setObjectName(u"mainFrame"_s);
    setWindowIcon([] {
        QIcon icon(u":/qm530.png"_s);
        icon.addFile(u":/qm530-64.png"_s);
        return icon;
    }());
    connect(m_actions, &CommandActions::commandIssued, this, &MainWindow::runCommand);
    connect(m_view, &ScheduleView::stateChanged, this, &MainWindow::updateCommandUI);
    connect(&m_document, &ScheduleDocument::titleChanged, this, &MainWindow::updateTitle);
    updateTitle();
}

MainWindow::~MainWindow() = default;

QString MainWindow::windowTitleFor(const QString& documentTitle) {
    return documentTitle + u" - " + u"  QM-530 (Program Timer)";
}

void MainWindow::updateTitle() {
    setWindowTitle(windowTitleFor(m_document.title()));
}

void MainWindow::placeWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(1024, 768);
    resize(size);
    move(0, 0);
}

void MainWindow::createBars() {
    m_toolBar = new MainToolBar(*m_actions, this);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    m_statusBar = new MainStatusBar(this);
    setStatusBar(m_statusBar);

    buildMainMenu(*menuBar(), *m_actions);
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(u"menu133"_s);
    buildContextMenu(*m_contextMenu, *m_actions);
    m_view->setContextMenu(m_contextMenu);
    setCentralWidget(m_view);
    m_view->setFocus(Qt::OtherFocusReason);

    // Menus evaluate the update rules as they open, like an idle update would.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateCommandUI);

    m_filter = new PreTranslateFilter(
        [this](QObject* receiver, QEvent* event) { return preTranslate(receiver, event); }, this);
    qApp->installEventFilter(m_filter);
    updateCommandUI();
}

void MainWindow::runCommand(CommandId id) {
    Q_EMIT commandRouted(id);
    if (!m_view->runCommand(id)) {
        switch (id) {
        case CommandId::ViewToolbar:
            m_toolBar->setVisible(m_toolBar->isHidden());
            break;
        case CommandId::ViewStatusBar:
            m_statusBar->setVisible(m_statusBar->isHidden());
            break;
        case CommandId::HelpKey:             // F1
        case CommandId::EditUndo:            // Backspace
        case CommandId::FileSaveSecondEntry: // never reached by a key
            break;                           // no handler: the key is consumed
        default:
            Q_EMIT applicationCommand(id); // About, Exit, Print Setup
            break;
        }
    }
    updateCommandUI();
}

void MainWindow::updateCommandUI() {
    const ScheduleState& state = m_view->state();
    for (QAction* action : m_actions->all()) {
        const CommandId id = CommandActions::commandOf(*action);
        // Every command has a handler (or is always enabled): nothing is greyed.
        action->setEnabled(true);
        if (const std::optional<Weekday> day = weekdayOfCommand(id)) {
            action->setChecked(state.tables.current() == *day);
            continue;
        }
        switch (id) {
        case CommandId::Baud9600:
            action->setChecked(state.speed.choice() == SerialSpeed::Choice::Baud9600);
            break;
        case CommandId::Baud19200:
            action->setChecked(state.speed.choice() == SerialSpeed::Choice::Baud19200);
            break;
        case CommandId::ViewToolbar:
            action->setChecked(m_toolBar != nullptr && !m_toolBar->isHidden());
            break;
        case CommandId::ViewStatusBar:
            action->setChecked(m_statusBar != nullptr && !m_statusBar->isHidden());
            break;
        default:
            break;
        }
    }
}

bool MainWindow::preTranslate(QObject* receiver, QEvent* event) {
    if (!receiver->isWidgetType() || static_cast<QWidget*>(receiver)->window() != this)
        return false;
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            m_statusBar->refreshLockKeys();
        return false;
    }
    const PreTranslateResult route = m_view->preTranslate(receiver, event);
    if (route == PreTranslateResult::Consumed)
        return true;
    if (event->type() == QEvent::KeyPress) {
        if (const std::optional<CommandId> id =
                acceleratorCommand(*static_cast<QKeyEvent*>(event))) {
            runCommand(*id);
            return true;
        }
    }
    return route == PreTranslateResult::AcceleratorsOnly;
}

} // namespace qm530
