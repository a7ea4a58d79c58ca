#pragma once

#include <QObject>

#include <functional>

namespace qm530 {

// An application-wide event filter that lets the frame see key and mouse
// events before their receivers do, as a message loop's pre-translation would.
class PreTranslateFilter final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreTranslateFilter)

public:
    using Handler = std::function<bool(QObject* receiver, QEvent* event)>;
    PreTranslateFilter(Handler handler, QObject* parent)
        : QObject(parent)
        , m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
};

} // namespace qm530
