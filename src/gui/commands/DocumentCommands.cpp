/*
 * Guards the week against loss and passes the file work on to ScheduleFileCommands. New, Open, a
 * named file and a recent file first go through settleUnsavedChanges and stop when it returns
 * false. What the file work does to the week comes back through the hooks set up in fileCommands,
 * which update the list, the title, the history and the saved mark.
 */
#include "gui/commands/DocumentCommands.h"

#include "adapters/odbc/OdbcScheduleStore.h"
#include "adapters/settings/AppSettings.h"
#include "core/editing/ScheduleState.h"
#include "core/print/PrintMessages.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/ScheduleDocument.h"
#include "gui/files/ScheduleFileCommands.h"
#include "gui/files/TemplateDirectory.h"
#include "gui/schedule/ScheduleView.h"
#include "gui/widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

DocumentCommands::DocumentCommands(CommandContext& context)
    : m_context(context) {}

// Defined here, where the types held by the two unique_ptr members are complete; the header only
// declares them.
DocumentCommands::~DocumentCommands() = default;

void DocumentCommands::initialUpdate() {
    fileNew();
    m_context.reloadShownWeekday();
}

// The first call builds the store and the commands, and later calls return the same object. The
// store is made first because the commands are given a reference to it.
ScheduleFileCommands& DocumentCommands::fileCommands() {
    if (!m_fileCommands) {
        ScheduleViewHooks hooks;
        hooks.reloadShownWeekday = [this] { m_context.reloadShownWeekday(); };
        hooks.showListAsItIs = [this] {
            m_context.view().closeInPlaceEditor();
            // The change itself is empty: the list already holds the right rows, and the call only
            // takes the view through its row update.
            m_context.view().changeRows([] { return 0; });
            m_context.reportStateChanged();
        };
        hooks.setDocumentTitle = [this](const QString& title) {
            m_context.document().setTitle(title);
        };
        // The recorded steps belong to the week that was just replaced, so undoing them in the new
        // one would make no sense.
        hooks.weekReplaced = [this] { m_context.history().forget(); };
        // Undo can still go back past the saved week, which then shows modified.
        hooks.weekSaved = [this] { m_context.document().markSaved(); };
        m_fileStore =
            std::make_unique<OdbcScheduleStore>(m_context.settings().odbcDriver().toStdString());
        m_fileCommands = std::make_unique<ScheduleFileCommands>(
            m_context.state(), *m_fileStore,
            templateDirectoryFor(QCoreApplication::applicationDirPath()), m_context.settings(),
            m_context.messages(), std::move(hooks), m_context.dialogParent());
    }
    return *m_fileCommands;
}

// Goes through fileCommands(), so asking for the chooser creates the file commands if none exist
// yet.
FileChooser& DocumentCommands::fileChooser() {
    return fileCommands().fileChooser();
}

bool DocumentCommands::settleUnsavedChanges() {
    // Typed text counts: stored first, it is what Save would write.
    if (!m_context.settleEditor())
        return false;
    const ScheduleDocument& document = m_context.document();
    if (!document.isModified())
        return true;
    const UserMessage question{
        .text = QString(u"Save changes to "_s + document.title() + u"?"_s).toStdString(),
        .title = {},
        .icon = UserMessage::Icon::Warning};
    switch (m_context.messages().askToSave(question, m_context.dialogParent())) {
    case MessageBoxes::SaveChoice::Save:
        // Both conditions must hold: a save that reports success but leaves the document modified
        // does not let the caller replace the week.
        return fileSave() && !document.isModified();
    case MessageBoxes::SaveChoice::Discard:
        return true;
    // Leaves the switch for the false at the end, which stops the calling command.
    case MessageBoxes::SaveChoice::Cancel:
        break;
    }
    return false;
}

void DocumentCommands::fileNew() {
    if (!settleUnsavedChanges())
        return;
    fileCommands().fileNew();
    m_context.view().setFont(ScheduleView::listFont());
}

void DocumentCommands::fileOpen() {
    if (!settleUnsavedChanges())
        return;
    fileCommands().fileOpen();
}

bool DocumentCommands::openFile(const QString& path) {
    // The file is not touched unless the unsaved changes are settled, and the result is true only
    // if both steps succeed.
    return settleUnsavedChanges() && fileCommands().openFile(path);
}

void DocumentCommands::openRecentFile(const QString& path) {
    if (!settleUnsavedChanges())
        return;
    // Checked before the file commands are called, so a file that is gone costs only its entry in
    // the recent list and the current week stays loaded.
    if (!QFileInfo::exists(path)) {
        m_context.settings().removeRecentFile(path);
        m_context.showMessage(UserMessage{
            .text = QString(QFileInfo(path).fileName() +
                            u" cannot be found. It was removed from the list of recent files."_s)
                        .toStdString(),
            .title = {},
            .icon = UserMessage::Icon::Warning});
        return;
    }
    fileCommands().openFile(path);
}

bool DocumentCommands::fileSave() {
    return reportSaved(fileCommands().fileSave());
}

bool DocumentCommands::fileSaveAs() {
    return reportSaved(fileCommands().fileSaveAs());
}

// Returns its argument unchanged, so Save and Save As can report and pass on the result in one
// expression. A save that did not happen leaves the status bar alone.
bool DocumentCommands::reportSaved(bool saved) {
    // Without a dialog nothing else says where the week went.
    if (saved)
        m_context.reportStatus(u"Saved to "_s + fileCommands().userFileInUse());
    return saved;
}

void DocumentCommands::filePrint() {
    const ScheduleState& state = m_context.state();
    // The list rows themselves: edits not yet committed print too.
    const auto outcome = m_context.printer().print(
        m_context.dialogParent(), state.list, state.tables.current(), state.tables.workCount());
    // Only a failed job brings up a message; other outcomes end the command silently.
    if (outcome == SchedulePrinter::Outcome::Failed)
        m_context.showMessage(printJobFailedMessage());
}

void DocumentCommands::filePrintSetup() {
    m_context.printer().printSetup(m_context.dialogParent());
}

} // namespace qm530
