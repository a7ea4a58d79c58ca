#pragma once

#include "core/menu/MenuTable.h"

#include <QObject>

#include <functional>
#include <map>
#include <vector>

class QAction;

namespace qm530 {

// The QActions of menus and toolbar, and the handler of every command id.
// Each action carries its command id (also as QAction::data) and its status
// prompt; triggering it, or a key of the accelerator table, runs the handler
// bound to the id. An id without a handler does nothing: its key is consumed.
class CommandActions final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommandActions)

public:
    explicit CommandActions(QObject* parent = nullptr)
        : QObject(parent) {}

    // The command's item in a place, worded, prompted and checkable as its row says.
    QAction* create(CommandId id, CommandPlace place, QObject* owner);
    void bind(CommandId id, std::function<void()> handler);
    bool isBound(CommandId id) const { return m_handlers.contains(id); }
    // Asked before every command, however issued; a command it answers false
    // for does not run (commandHeld instead).
    void setGuard(std::function<bool(CommandId)> guard) { m_guard = std::move(guard); }
    // Runs the command: its handler, if any, between commandIssued and commandDone.
    void run(CommandId id);

    static CommandId commandOf(const QAction& action);
    const std::vector<QAction*>& all() const { return m_actions; }
    std::vector<QAction*> actionsFor(CommandId id) const;

Q_SIGNALS:
    void commandIssued(CommandId id);
    void commandDone(CommandId id);
    // The guard kept the command from running: a check mark its trigger moved goes back.
    void commandHeld(CommandId id);

private:
    std::vector<QAction*> m_actions;
    std::map<CommandId, std::function<void()>> m_handlers;
    std::function<bool(CommandId)> m_guard;
};

} // namespace qm530
