#pragma once

#include "commands/CommandIds.h"

#include <QObject>

#include <vector>

class QAction;
class QString;

namespace qm530 {

// Makes the QActions of menus and toolbar. Each carries its command id (also
// as QAction::data), its status prompt, and issues the id when triggered; the
// frame routes the id through its command map.
class CommandActions final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommandActions)

public:
    explicit CommandActions(QObject* parent = nullptr)
        : QObject(parent) {}

    QAction* create(const QString& text, CommandId id, QObject* owner);

    static CommandId commandOf(const QAction& action);
    const std::vector<QAction*>& all() const { return m_actions; }
    std::vector<QAction*> actionsFor(CommandId id) const;

Q_SIGNALS:
    void commandIssued(CommandId id);

private:
    std::vector<QAction*> m_actions;
};

} // namespace qm530
