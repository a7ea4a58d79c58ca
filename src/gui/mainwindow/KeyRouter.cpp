#include "gui/mainwindow/KeyRouter.h"

#include "core/menu/EditorSettling.h"
#include "gui/mainwindow/AcceleratorKeys.h"
#include "gui/mainwindow/CommandActions.h"
#include "gui/mainwindow/MainStatusBar.h"
#include "gui/schedule/ScheduleView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace qm530 {

KeyRouter::KeyRouter(QWidget& window, ScheduleView& view, CommandActions& actions,
                     MainStatusBar& statusBar)
    : QObject(&window)
    , m_window(window)
    , m_view(view)
    , m_actions(actions)
    , m_statusBar(statusBar) {}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    // Keys typed into another window (a modal dialog) are not this window's.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &m_window)
        return false;
    switch (type) {
    case QEvent::KeyPress:
        return routeKeyPress(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            m_statusBar.refreshLockKeys();
        return false;
    }
    default:
        return notePointerPress(watched, *static_cast<QMouseEvent*>(event));
    }
}

bool KeyRouter::routeKeyPress(const QKeyEvent& event) {
    const std::optional<CommandId> id = acceleratorCommand(event);
    // A command on the week leaves the editor open for its guard, which
    // stores the typed text or keeps the command from running.
    const EditorKeyRoute route = m_view.routeKey(event, id && storesTypedTextFirst(*id));
    if (route == EditorKeyRoute::Consumed)
        return true;
    if (route == EditorKeyRoute::EditorOnly)
        return false;
    if (id) {
        m_actions.run(*id);
        return true;
    }
    return route == EditorKeyRoute::AcceleratorsOnly;
}

bool KeyRouter::notePointerPress(QObject* receiver, const QMouseEvent& event) {
    // A left press on the list outside its editor (another cell, the header,
    // a scroll bar) leaves the edited cell: the typed text is stored first, as
    // Enter would. A refused text keeps the editor open and the press goes nowhere.
    if (event.button() != Qt::LeftButton || !m_view.isInPlaceEditorOpen() ||
        !m_view.isViewOrChild(receiver) || m_view.isInPlaceEditorOrChild(receiver))
        return false;
    return !m_view.settleInPlaceEditor();
}

} // namespace qm530
