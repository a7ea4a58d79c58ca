#include "gui/mainwindow/FirstWeekOpening.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace qm530 {

FirstWeekOpening::FirstWeekOpening(QWidget& window, std::function<void()> open)
    : m_window(window)
    , m_open(std::move(open)) {
    // Installed last, it sees the window's input before the key router runs a command.
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(0, this, [this] {
        if (m_window.isVisible())
            finish();
        else
            stopWatching();
    });
}

void FirstWeekOpening::finish() {
    if (!m_open)
        return;
    // Taken first: a message box of the opening runs the event loop again.
    const std::function<void()> open = std::exchange(m_open, {});
    stopWatching();
    open();
}

void FirstWeekOpening::stopWatching() {
    m_open = {};
    QCoreApplication::instance()->removeEventFilter(this);
}

bool FirstWeekOpening::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &m_window)
            finish();
        break;
    default:
        break;
    }
    return false;
}

} // namespace qm530
