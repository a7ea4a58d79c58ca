#include "mainwindow/PreTranslateFilter.h"

#include <QEvent>

namespace qm530 {

bool PreTranslateFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return m_handler(watched, event);
    default:
        return false;
    }
}

} // namespace qm530
