#pragma once

#include <QMainWindow>

class QMenu;

namespace qm530 {

// The id alone: the window's users need not read the whole menu table.
enum class CommandId : int;
class AppSettings;
class CommandActions;
class KeyRouter;
class MainStatusBar;
class MainToolBar;
class MessageBoxes;
class ScheduleCommands;
class ScheduleDocument;
class ScheduleView;
class WeekOverviewDock;

// The main window: the menu bar, the toolbar, the status bar, the accelerator
// keys, the list, and the command groups that run the schedule's commands.
class MainWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    MainWindow(ScheduleDocument& document, MessageBoxes& messages, AppSettings& settings,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window where it was last closed (moved onto the screen where
    // that place no longer fits), or maximised within the desktop's available
    // area (the window manager's panels stay free) with a centred share of it
    // to return to.
    void showPlaced();
    // Menus, toolbar, status bar with its panes, the list and the key router.
    void createBars();

    // Check marks of the weekdays, the serial speed and the bars.
    void updateCheckMarks();

    ScheduleView& view() { return *m_view; }
    ScheduleCommands& commands() { return *m_commands; }
    MainToolBar& toolBar() { return *m_toolBar; }
    MainStatusBar& mainStatusBar() { return *m_statusBar; }
    QMenu& contextMenu() { return *m_contextMenu; }
    CommandActions& actions() { return *m_actions; }
    WeekOverviewDock& weekOverview() { return *m_weekOverview; }

    static QString windowTitleFor(const QString& documentTitle);

    // The window's own commands.
    void toggleToolBar();
    void toggleStatusBar();
    void toggleWeekOverview();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // Every command on its way to its handler, whatever issued it.
    void commandRouted(CommandId id);

private:
    void updateTitle();
    // The recent-file list of the settings, above Exit in the File menu.
    void updateRecentFiles(QMenu& fileMenu);
    void createWeekOverview();
    // The window's place while it is not maximised.
    void placeNormal(const QRect& place);

    ScheduleDocument& m_document;
    AppSettings& m_settings;
    CommandActions* m_actions = nullptr;
    ScheduleCommands* m_commands = nullptr;
    ScheduleView* m_view = nullptr;
    MainToolBar* m_toolBar = nullptr;
    MainStatusBar* m_statusBar = nullptr;
    QMenu* m_contextMenu = nullptr;
    KeyRouter* m_keyRouter = nullptr;
    QList<QAction*> m_recentFileActions;
    WeekOverviewDock* m_weekOverview = nullptr;
};

} // namespace qm530
