#pragma once

#include "commands/CommandIds.h"

#include <QMainWindow>

class QMenu;

namespace qm530 {

class AppSettings;
class CommandActions;
class ScheduleDocument;
class ScheduleView;
class MainStatusBar;
class MainToolBar;
class MessageBoxes;
class PreTranslateFilter;

// The main frame: menu 128, toolbar 128, the status bar, the accelerator keys
// and the view. It routes every command id through one command map.
class MainWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    MainWindow(ScheduleDocument& document, MessageBoxes& messages, AppSettings& settings,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Places the window at (0, 0) with the primary screen's size.
    void placeWindow();
    // Menus, toolbar, status bar with its panes, and the view.
    void createBars();

    // The command map: the view first, then the frame's own commands, then the
    // application's. Afterwards the update rules run again.
    void runCommand(CommandId id);
    // Check marks of the weekdays, the serial speed and the bars.
    void updateCommandUI();
    // Sees key and mouse events of this window before their receivers.
    bool preTranslate(QObject* receiver, QEvent* event);

    ScheduleView& view() { return *m_view; }
    MainToolBar& toolBar() { return *m_toolBar; }
    MainStatusBar& mainStatusBar() { return *m_statusBar; }
    QMenu& contextMenu() { return *m_contextMenu; }
    CommandActions& actions() { return *m_actions; }

    static QString windowTitleFor(const QString& documentTitle);

Q_SIGNALS:
    // Every command on its way through the command map, whatever issued it.
    void commandRouted(CommandId id);
    // A command that the application handles (About, Exit, Print Setup).
    void applicationCommand(CommandId id);

private:
    void updateTitle();

    ScheduleDocument& m_document;
    CommandActions* m_actions = nullptr;
    ScheduleView* m_view = nullptr;
    MainToolBar* m_toolBar = nullptr;
    MainStatusBar* m_statusBar = nullptr;
    QMenu* m_contextMenu = nullptr;
    PreTranslateFilter* m_filter = nullptr;
};

} // namespace qm530
