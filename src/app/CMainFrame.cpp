/*
 * Joins the schedule view, the menus, the bars and the shortcut keys in one window and routes the
 * commands issued there. A command from an action or an accelerator key enters OnCommand, which
 * offers it to the view first, toggles the bars itself and passes what is left on as a signal. The
 * check marks are then worked out afresh from the view's state. The constructor alone does not
 * give a usable window: the bars, the context menu and the event filter come with OnCreate.
 */
#include "app/CMainFrame.h"

#include "app/AcceleratorKeys.h"
#include "app/CQM7150Doc.h"
#include "app/CommandActions.h"
#include "app/MainMenus.h"
#include "app/MainStatusBar.h"
#include "app/MainToolBar.h"
#include "app/PreTranslateFilter.h"
#include "schedule/CQM7150View.h"
#include "schedule/ScheduleState.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

CMainFrame::CMainFrame(CQM7150Doc& document, MessageBoxes& messages, AppSettings& settings,
                       QWidget* parent)
    : QMainWindow(parent)
    , m_document(document)
    , m_actions(new CommandActions(this))
    , m_view(new CQM7150View(document, messages, settings, this)) {
    setObjectName(u"mainFrame"_s);
    setWindowIcon([] {
        QIcon icon(u":/qm530.png"_s);
        icon.addFile(u":/qm530-64.png"_s);
        return icon;
    }());
    connect(m_actions, &CommandActions::commandIssued, this, &CMainFrame::OnCommand);
    connect(m_view, &CQM7150View::stateChanged, this, &CMainFrame::updateCommandUI);
    connect(&m_document, &CQM7150Doc::titleChanged, this, &CMainFrame::updateTitle);
    // The document may already have its title when the frame is made, and titleChanged does not
    // repeat itself, so the title is fetched once here.
    updateTitle();
}

CMainFrame::~CMainFrame() = default;

// "Untitled" becomes "Untitled -   QM-530 (Program Timer)": three blanks follow the dash, one from
// the separator and two from the program's part.
QString CMainFrame::windowTitleFor(const QString& documentTitle) {
    return documentTitle + u" - " + u"  QM-530 (Program Timer)";
}

void CMainFrame::updateTitle() {
    setWindowTitle(windowTitleFor(m_document.title()));
}

void CMainFrame::PreCreateWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The whole screen is taken, not just the area that panels leave free; the fixed size stands
    // in when no screen is reported.
    const QSize size = screen ? screen->size() : QSize(1024, 768);
    resize(size);
    move(0, 0);
}

void CMainFrame::OnCreate() {
    m_toolBar = new MainToolBar(*m_actions, this);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    m_statusBar = new MainStatusBar(this);
    setStatusBar(m_statusBar);

    // The menus must be filled before the loop below, which connects only the QMenu objects found
    // under the menu bar at that moment.
    buildMainMenu(*menuBar(), *m_actions);
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(u"menu133"_s);
    buildContextMenu(*m_contextMenu, *m_actions);
    m_view->setContextMenu(m_contextMenu);
    setCentralWidget(m_view);
    m_view->setFocus(Qt::OtherFocusReason);

    // Menus evaluate the update rules as they open, like an idle update would.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateCommandUI);

    m_filter = new PreTranslateFilter(
        [this](QObject* receiver, QEvent* event) { return PreTranslateMessage(receiver, event); },
        this);
    // Installed after the view and the status bar are in place, because PreTranslateMessage uses
    // both without a null test.
    qApp->installEventFilter(m_filter);
    updateCommandUI();
}

void CMainFrame::OnCommand(CommandId id) {
    // Sent before anything acts on the command, so listeners also hear of commands that turn out
    // to have no handler.
    Q_EMIT commandRouted(id);
    if (!m_view->OnCommand(id)) {
        switch (id) {
        case CommandId::ViewToolbar:
            // isHidden() tells whether the bar itself was hidden, whereas isVisible() is also
            // false while the window is not shown. Passing it to setVisible() flips the bar.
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
    // Triggering a checkable action can flip its mark by itself, so the marks are set again from
    // the real state even when the command changed nothing.
    updateCommandUI();
}

void CMainFrame::updateCommandUI() {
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
            // The view's stateChanged is connected in the constructor, the bars are made in
            // OnCreate; the null test covers an update that comes in between.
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

// Returns true when the event ends here and must not reach its receiver.
bool CMainFrame::PreTranslateMessage(QObject* receiver, QEvent* event) {
    // Events of dialogs and of objects that are no widgets are left alone. The type test has to
    // come first, since it is what makes the cast valid.
    if (!receiver->isWidgetType() || static_cast<QWidget*>(receiver)->window() != this)
        return false;
    // Releases stop here and go on to their receiver, so neither the view nor the accelerators see
    // them.
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            m_statusBar->refreshLockKeys();
        return false;
    }
    // The view is asked before the accelerators, so a key it consumes never becomes a command.
    const PreTranslateResult route = m_view->PreTranslateMessage(receiver, event);
    if (route == PreTranslateResult::Consumed)
        return true;
    if (event->type() == QEvent::KeyPress) {
        if (const std::optional<CommandId> id =
                acceleratorCommand(*static_cast<QKeyEvent*>(event))) {
            OnCommand(*id);
            return true;
        }
    }
    // AcceleratorsOnly keeps the event from its receiver even though no accelerator matched.
    return route == PreTranslateResult::AcceleratorsOnly;
}

} // namespace qm530
