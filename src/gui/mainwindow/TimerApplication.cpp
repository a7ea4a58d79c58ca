#include "gui/mainwindow/TimerApplication.h"

#include "adapters/odbc/DriverPreload.h"
#include "adapters/settings/AppSettings.h"
#include "gui/commands/DocumentCommands.h"
#include "gui/commands/ScheduleCommands.h"
#include "gui/commands/ScheduleDocument.h"
#include "gui/mainwindow/FirstWeekOpening.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/schedule/ScheduleView.h"
#include "gui/widgets/MessageBoxes.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

TimerApplication::TimerApplication()
    : m_ownMessages(std::make_unique<QtMessageBoxes>())
    , m_ownSettings(std::make_unique<AppSettings>())
    , m_messages(*m_ownMessages)
    , m_settings(*m_ownSettings) {}

TimerApplication::TimerApplication(MessageBoxes& messages, AppSettings& settings)
    : m_messages(messages)
    , m_settings(settings) {}

TimerApplication::~TimerApplication() = default;

ScheduleView& TimerApplication::view() {
    return m_window->view();
}

ScheduleCommands& TimerApplication::commands() {
    return m_window->commands();
}

bool TimerApplication::start(const QStringList& arguments) {
    // The standard profile settings, with a recent-file list of four entries.
    m_recentFiles = m_settings.recentFiles();
    // Loaded meanwhile: the first week's connection is the next thing the window waits for.
    m_driverPreload = std::make_unique<DriverPreload>(m_settings.odbcDriver().toStdString());
    createWindow();
    m_window->showPlaced();
    m_firstWeek = std::make_unique<FirstWeekOpening>(
        *m_window, [this, arguments] { openFirstWeek(arguments); });
    return true;
}

bool TimerApplication::isOpeningFirstWeek() const {
    return m_firstWeek && m_firstWeek->isPending();
}

void TimerApplication::createWindow() {
    // A new document, then the frame and its view.
    m_document = std::make_unique<ScheduleDocument>();
    m_document->newDocument();
    m_window = std::make_unique<MainWindow>(*m_document, m_messages, m_settings);
    m_window->createBars();
    m_window->view().setUpColumns();
}

void TimerApplication::openFirstWeek(const QStringList& arguments) {
    DocumentCommands& documents = m_window->commands().documents();
    // A file named on the command line (or by a file manager) opens as File
    // Open would, and the template is read only without one or when it cannot
    // be opened: that leaves the template week.
    if (arguments.isEmpty() || !documents.openFile(arguments.constFirst()))
        documents.initialUpdate();
    m_recentFiles = m_settings.recentFiles();
    m_window->updateCheckMarks();
}

} // namespace qm530
