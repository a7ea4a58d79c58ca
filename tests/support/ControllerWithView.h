#pragma once

#include "core/editing/ScheduleState.h"
#include "gui/mainwindow/DeviceCommands.h"
#include "gui/mainwindow/ScheduleController.h"
#include "gui/mainwindow/ScheduleDocument.h"
#include "gui/schedule/ScheduleView.h"

#include <QWidget>

namespace qm530::test {

// The schedule controller and its list, without the rest of the main window:
// for tests that run one command as the menu would.
class ControllerWithView final {
public:
    ControllerWithView(MessageBoxes& messages, AppSettings& settings)
        : m_controller(new ScheduleController(m_document, messages, settings, &m_host))
        , m_view(new ScheduleView(m_controller->state().list, &m_host)) {
        m_controller->setView(*m_view);
    }

    ScheduleController& controller() { return *m_controller; }
    ScheduleView& view() { return *m_view; }
    QWidget& host() { return m_host; }

private:
    ScheduleDocument m_document;
    QWidget m_host;
    ScheduleController* m_controller;
    ScheduleView* m_view;
};

} // namespace qm530::test
