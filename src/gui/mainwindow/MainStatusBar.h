#pragma once

#include "gui/mainwindow/LockKeyState.h"

#include <QStatusBar>

class QLabel;
class QTimer;

namespace qm530 {

// The status bar: the message pane ("For Help, press F1" when idle, the
// command's prompt while one is highlighted) and the CAP, NUM and SCRL panes.
class MainStatusBar final : public QStatusBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainStatusBar)

public:
    explicit MainStatusBar(QWidget* parent = nullptr);

    QString idleText() const;
    // Re-reads the lock keys; the panes stay blank while the state is unknown.
    void refreshLockKeys();
    std::optional<LockKeys> shownLockKeys() const { return m_lockKeys; }

private:
    // The first reading; polls on where the windowing system reports the keys.
    void startWatchingLockKeys();
    void showLockKeys(const std::optional<LockKeys>& keys);

    QLabel* m_idle = nullptr;
    QLabel* m_caps = nullptr;
    QLabel* m_num = nullptr;
    QLabel* m_scroll = nullptr;
    QTimer* m_poll = nullptr;
    std::optional<LockKeys> m_lockKeys;
};

} // namespace qm530
