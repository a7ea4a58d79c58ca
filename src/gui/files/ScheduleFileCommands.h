#pragma once

#include "core/editing/ScheduleState.h"
#include "core/storage/ScheduleFileSession.h"
#include "core/storage/ScheduleStore.h"
#include "gui/files/FileChooser.h"
#include "gui/files/QtFileChooser.h"
#include "gui/widgets/MessageBoxes.h"

#include <QString>

#include <functional>

class QWidget;

namespace qm530 {

class AppSettings;

// What the file commands need of the window that shows the tables.
struct ScheduleViewHooks {
    // Empty the list, close the in-place editor, loadWorkTable, showWorkTable.
    std::function<void()> reloadShownWeekday;
    // The list rows were emptied without a reload: show them as they are.
    std::function<void()> showListAsItIs;
    std::function<void(const QString&)> setDocumentTitle;
    // New or Open put another week in place: its history is not this one's.
    std::function<void()> weekReplaced;
    // Save wrote the week: the history stays, the saved step is now clean.
    std::function<void()> weekSaved;
};

// New, Open, Save and Save As as the window runs them: the dialogs, the
// messages and the overwrite question, and the window brought in step with the tables. The
// hooks run only for what a command changed: after a failure the title stays.
// Removes the data source when it goes. The files are reached through the
// store, which outlives the commands.
class ScheduleFileCommands final {
public:
    ScheduleFileCommands(ScheduleState& state, ScheduleStore& store,
                         const QString& programDirectory, AppSettings& settings,
                         MessageBoxes& messages, ScheduleViewHooks hooks, QWidget* parent);
    ~ScheduleFileCommands();
    ScheduleFileCommands(const ScheduleFileCommands&) = delete;
    ScheduleFileCommands& operator=(const ScheduleFileCommands&) = delete;

    // Each is true when it replaced the week (New, Open) or wrote it (Save).
    bool fileNew();
    bool fileOpen();
    // A file named outside the dialog: the command line, the recent-file list.
    bool openFile(const QString& path);
    // Writes the user's file in use without a dialog; asks for a name only
    // while the template is in use.
    bool fileSave();
    // Always asks, starting at the file in use.
    bool fileSaveAs();

    // Where the Open dialog, and the Save dialog of a week without a file,
    // start: the last folder used while it exists, else the documents folder,
    // never the working folder.
    QString startFolder() const;

    // The user's file in use; empty while the template is (after New).
    QString userFileInUse() const;

    // The real dialogs unless a test answers them.
    void setFileChooser(FileChooser& chooser) { m_chooser = &chooser; }
    FileChooser& fileChooser() { return *m_chooser; }

    const ScheduleFileSession& session() const { return m_session; }

private:
    bool open(const QStringList& paths);
    // Another existing file is replaced only when the user says so.
    bool confirmReplace(const QString& target);
    bool saveTo(const QString& target);
    enum class Change { Replaced, Saved };
    void apply(const FileCommandOutcome& outcome, Change change);
    // A file that was opened or saved: the next dialogs start in its folder.
    void remember(const QString& path);

    ScheduleState& m_state;
    ScheduleStore& m_store;
    ScheduleFileSession m_session;
    QtFileChooser m_dialogs;
    FileChooser* m_chooser = &m_dialogs;
    MessageBoxes& m_messages;
    AppSettings& m_settings;
    ScheduleViewHooks m_hooks;
    QWidget* m_parent = nullptr;
};

} // namespace qm530
