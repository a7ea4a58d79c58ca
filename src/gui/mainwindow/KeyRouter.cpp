#include "gui/mainwindow/KeyRouter.h"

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
        notePointerPress(watched, *static_cast<QMouseEvent*>(event));
        return false;
    }
}

bool KeyRouter::routeKeyPress(const QKeyEvent& event) {
    const EditorKeyRoute route = m_view.routeKey(event);
    if (route == EditorKeyRoute::Consumed)
        return true;
    if (route == EditorKeyRoute::EditorOnly)
        return false;
    if (const std::optional<CommandId> id = acceleratorCommand(event)) {
        m_actions.run(*id);
        return true;
    }
    return route == EditorKeyRoute::AcceleratorsOnly;
}

void KeyRouter::notePointerPress(QObject* receiver, const QMouseEvent& event) {
    // A left click anywhere on the list closes its in-place editor unstored.
    if (event.button() == Qt::LeftButton && m_view.isViewOrChild(receiver))
        m_view.closeInPlaceEditor();
}

} // namespace qm530
