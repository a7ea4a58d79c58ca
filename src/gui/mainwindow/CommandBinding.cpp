/*
 * Connects command ids to the objects that carry them out. bindCommands installs the guard and one
 * handler per id, and CommandActions::run later calls them for a menu, toolbar or key command.
 * driveUndoActions is a separate step because it works on actions that must already exist.
 */
#include "gui/mainwindow/CommandBinding.h"

#include "core/menu/EditorSettling.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/DeviceCommands.h"
#include "gui/commands/DocumentCommands.h"
#include "gui/commands/EditCommands.h"
#include "gui/commands/ScheduleCommands.h"
#include "gui/commands/WeekCommands.h"
#include "gui/commands/WeekHistory.h"
#include "gui/help/HelpWindow.h"
#include "gui/mainwindow/AboutDialog.h"
#include "gui/mainwindow/CommandActions.h"
#include "gui/mainwindow/MainWindow.h"

namespace qm530 {

// The handlers keep references to the command groups and the window, so these must live as long as
// commands can be run. Binding an id a second time replaces its first handler.
void bindCommands(CommandActions& actions, ScheduleCommands& commands, MainWindow& window) {
    using enum CommandId;
    CommandContext& context = commands.context();
    WeekHistory& history = commands.history();
    EditCommands& edit = commands.edit();
    WeekCommands& week = commands.week();
    DocumentCommands& documents = commands.documents();
    DeviceCommands& device = commands.device();

    // Only commands for which storesTypedTextFirst is true settle the in-place editor; the others
    // run without touching it. When settleEditor answers false, the command is held and its
    // handler does not run.
    actions.setGuard(
        [&context](CommandId id) { return !storesTypedTextFirst(id) || context.settleEditor(); });

    actions.bind(FileNew, [&documents] { documents.fileNew(); });
    actions.bind(FileOpen, [&documents] { documents.fileOpen(); });
    actions.bind(FileSave, [&documents] { documents.fileSave(); });
    actions.bind(FileSaveAs, [&documents] { documents.fileSaveAs(); });
    actions.bind(FilePrint, [&documents] { documents.filePrint(); });
    actions.bind(FilePrintSetup, [&documents] { documents.filePrintSetup(); });
    actions.bind(FilePrintWeek, [&week] { week.filePrintWeek(); });
    actions.bind(FileImportCsv, [&week] { week.importCsv(); });
    actions.bind(FileExportCsv, [&week] { week.exportCsv(); });
    actions.bind(BackUpDevice, [&device] { device.backUpDevice(); });
    actions.bind(AppExit, [&window] { window.close(); });

    actions.bind(Undo, [&history] { history.undo(); });
    actions.bind(Redo, [&history] { history.redo(); });
    actions.bind(EditCut, [&edit] { edit.cut(); });
    actions.bind(EditCopy, [&edit] { edit.copy(); });
    actions.bind(EditPaste, [&edit] { edit.paste(); });
    actions.bind(EditSelectAll, [&edit] { edit.selectAll(); });
    actions.bind(Insert, [&edit] { edit.insertEvent(); });
    actions.bind(Modify, [&edit] { edit.modify(); });
    actions.bind(Delete, [&edit] { edit.deleteEvents(); });
    actions.bind(EditSortByTime, [&edit] { edit.rebuildByTime(); });
    actions.bind(EditCopyWeekdayTo, [&week] { week.copyWeekdayTo(); });
    actions.bind(EditAddEvents, [&edit] { edit.addEvents(); });
    actions.bind(AutoSet, [&edit] { edit.autoSet(); });

    actions.bind(ViewToolbar, [&window] { window.toggleToolBar(); });
    actions.bind(ViewStatusBar, [&window] { window.toggleStatusBar(); });
    actions.bind(ViewWeekOverview, [&window] { window.toggleWeekOverview(); });
    actions.bind(ViewTwentyFourHourClock, [&commands] { commands.toggleTwentyFourHourClock(); });

    actions.bind(TimeSetting, [&device] { device.timeSetting(); });
    actions.bind(Download, [&device] { device.download(); });
    actions.bind(Upload, [&device] { device.upload(); });

    // The day is captured by value because the loop variable is gone by the time the handler runs;
    // the context outlives the loop and is captured by reference.
    for (const Weekday day : kAllWeekdays)
        actions.bind(weekdayCommand(day), [&context, day] { context.showWeekday(day); });

    actions.bind(Baud9600, [&device] { device.chooseBaudrate(SerialSpeed::Choice::Baud9600); });
    actions.bind(Baud19200, [&device] { device.chooseBaudrate(SerialSpeed::Choice::Baud19200); });
    actions.bind(Port, [&device] { device.choosePort(); });

    // Help does not block, so this command is done as soon as its window is shown; About below
    // runs modally and is done only when its box closes.
    actions.bind(HelpKey, [&window] { HelpWindow::showFor(&window); });
    actions.bind(AppAbout, [&window] {
        AboutDialog about(&window);
        about.exec();
    });
}

// Reaches only the actions that exist at the time of the call; an Undo or Redo action created
// later would not follow the history.
void driveUndoActions(CommandActions& actions, ScheduleCommands& commands) {
    for (const CommandId id : {CommandId::Undo, CommandId::Redo}) {
        // One command can have several actions: with Undo in both the menu and the toolbar, the
        // history drives two.
        for (QAction* action : actions.actionsFor(id))
            commands.history().drive(*action, id);
    }
}

} // namespace qm530
