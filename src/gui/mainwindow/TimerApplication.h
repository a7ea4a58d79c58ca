#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

namespace qm530 {

class AppSettings;
class DriverPreload;
class FirstWeekOpening;
class MainWindow;
class ScheduleCommands;
class ScheduleDocument;
class ScheduleView;
class MessageBoxes;

// The application object: start-up, in order the settings, the document, the
// window with its bars, the window shown, then the first week opened. The
// commands, About and Exit among them, are bound with the window's.
class TimerApplication final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimerApplication)

public:
    // The real program: real message boxes and the user's settings.
    TimerApplication();
    // Tests and tools: their own message boxes and settings.
    TimerApplication(MessageBoxes& messages, AppSettings& settings);
    ~TimerApplication() override;

    // Settings, document, frame, show, then the view's initial update. The
    // arguments are those after the program name; a file named there is opened
    // as File Open would. The week opens just after the window shows (see
    // FirstWeekOpening). False ends start-up.
    bool start(const QStringList& arguments = {});
    // True from start until the first week is open (or the window closed first).
    bool isOpeningFirstWeek() const;

    MainWindow& mainWindow() { return *m_window; }
    ScheduleView& view();
    ScheduleCommands& commands();
    ScheduleDocument& document() { return *m_document; }
    MessageBoxes& messages() { return m_messages; }
    AppSettings& settings() { return m_settings; }
    // The recent-file list as start-up left it (the File menu shows it).
    const QStringList& recentFiles() const { return m_recentFiles; }

private:
    void createWindow();
    void openFirstWeek(const QStringList& arguments);

    std::unique_ptr<MessageBoxes> m_ownMessages;
    std::unique_ptr<AppSettings> m_ownSettings;
    MessageBoxes& m_messages;
    AppSettings& m_settings;
    QStringList m_recentFiles;
    // Goes after the window, whose store may still hold a connection.
    std::unique_ptr<DriverPreload> m_driverPreload;
    std::unique_ptr<ScheduleDocument> m_document;
    std::unique_ptr<MainWindow> m_window;
    // Declared after the window it watches, so that it goes first.
    std::unique_ptr<FirstWeekOpening> m_firstWeek;
};

} // namespace qm530
