#pragma once

#include "core/editing/ScheduleState.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/DeviceCommands.h"
#include "gui/commands/DocumentCommands.h"
#include "gui/commands/ScheduleCommands.h"
#include "gui/commands/ScheduleDocument.h"
#include "gui/schedule/ScheduleView.h"

#include <QWidget>

namespace qm530::test {

// The schedule's command groups and their list, without the rest of the main
// window: for tests that run one command as the menu would.
class CommandsWithView final {
public:
    CommandsWithView(MessageBoxes& messages, AppSettings& settings)
        : m_commands(new ScheduleCommands(m_document, messages, settings, &m_host))
        , m_view(&m_commands->createView(&m_host)) {}

    ScheduleCommands& commands() { return *m_commands; }
    ScheduleView& view() { return *m_view; }
    QWidget& host() { return m_host; }

private:
    ScheduleDocument m_document;
    QWidget m_host;
    ScheduleCommands* m_commands;
    ScheduleView* m_view;
};

} // namespace qm530::test
