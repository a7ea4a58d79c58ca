#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace qm530 {

// The last step of start-up, run once the window is on screen: opening the
// first week (File New's template and data source, then a file named on the
// command line) takes milliseconds that the first sight of the window need not
// wait for. It runs from a zero timer, or at once when the user reaches the
// window sooner (a key, a shortcut, a click), so that no command meets a week
// that is not open yet. A window closed before the timer never opens it.
class FirstWeekOpening final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FirstWeekOpening)

public:
    FirstWeekOpening(QWidget& window, std::function<void()> open);

    bool isPending() const { return static_cast<bool>(m_open); }
    // Opens the week now, unless that happened already.
    void finish();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stopWatching();

    QWidget& m_window;
    std::function<void()> m_open;
};

} // namespace qm530
