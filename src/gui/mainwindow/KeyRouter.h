#pragma once

#include <QObject>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace qm530 {

class CommandActions;
class MainStatusBar;
class ScheduleView;

// The one path of a key press in the main window: the list's in-place editor
// sees it first, then the accelerator table, whose command runs at once.
// Installed on the application, so it sees key and mouse events before their
// receivers.
class KeyRouter final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyRouter)

public:
    KeyRouter(QWidget& window, ScheduleView& view, CommandActions& actions,
              MainStatusBar& statusBar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool routeKeyPress(const QKeyEvent& event);
    // True when the press is consumed.
    bool notePointerPress(QObject* receiver, const QMouseEvent& event);

    QWidget& m_window;
    ScheduleView& m_view;
    CommandActions& m_actions;
    MainStatusBar& m_statusBar;
};

} // namespace qm530
