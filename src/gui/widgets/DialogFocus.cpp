#include "gui/widgets/DialogFocus.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace qm530 {

namespace {

class FocusOnOpen final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show) {
            // After the show itself, once the window system has the window.
            QTimer::singleShot(0, dialog, [dialog] { dialog->activateWindow(); });
        } else if (event->type() == QEvent::WindowActivate && !m_activated) {
            // Activation starts the window with no keyboard focus change
            // seen: mark one, the focus on the first field came from us.
            m_activated = true;
            dialog->setAttribute(Qt::WA_KeyboardFocusChange);
            if (QWidget* field = dialog->focusWidget())
                field->update();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_activated = false;
};

} // namespace

void openOnField(QWidget& dialog, QWidget& field) {
    field.setFocus(Qt::TabFocusReason);
    dialog.installEventFilter(new FocusOnOpen(&dialog));
}

} // namespace qm530
