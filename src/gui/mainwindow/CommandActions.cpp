/*
 * Makes the actions for menus and toolbar and sends each trigger through run, the same path that
 * direct calls take. The action's data holds the command number, by which actionsFor finds all the
 * actions of one command.
 */
#include "gui/mainwindow/CommandActions.h"

#include "core/menu/MenuTable.h"

#include <QAction>

namespace qm530 {

namespace {
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

QAction* CommandActions::create(CommandId id, CommandPlace place, QObject* owner) {
    auto* action = new QAction(owner);
    if (const CommandRow* row = findCommandRow(id)) {
        action->setText(QString::fromStdString(commandText(*row, place)));
        action->setCheckable(row->checkable);
    }
    action->setData(commandNumber(id));
    action->setStatusTip(fromView(statusPrompt(id)));
    action->setToolTip(fromView(toolTipPrompt(id)));
    // No shortcut: the keys come from the accelerator table alone.
    connect(action, &QAction::triggered, this, [this, id] { run(id); });
    // The owner may delete an action at any time; dropping its pointer here keeps actionsFor from
    // reading a deleted object.
    connect(action, &QObject::destroyed, this, [this, action] { std::erase(m_actions, action); });
    m_actions.push_back(action);
    return action;
}

void CommandActions::bind(CommandId id, std::function<void()> handler) {
    m_handlers[id] = std::move(handler);
}

void CommandActions::run(CommandId id) {
    // A held command emits commandHeld alone, never commandIssued or commandDone. Without a guard
    // every command runs.
    if (m_guard && !m_guard(id)) {
        Q_EMIT commandHeld(id);
        return;
    }
    Q_EMIT commandIssued(id);
    // An id with no handler still emits both commandIssued and commandDone.
    if (const auto handler = m_handlers.find(id); handler != m_handlers.end())
        handler->second();
    Q_EMIT commandDone(id);
}

CommandId CommandActions::commandOf(const QAction& action) {
    return static_cast<CommandId>(action.data().toInt());
}

std::vector<QAction*> CommandActions::actionsFor(CommandId id) const {
    std::vector<QAction*> found;
    for (QAction* action : m_actions) {
        if (commandOf(*action) == id)
            found.push_back(action);
    }
    return found;
}

} // namespace qm530
