#pragma once

#include "core/menu/MenuTable.h"

namespace qm530 {

// Whether a command reads, writes, sends, prints, replaces or leaves the week.
// Such a command stores the text typed in the open cell editor first, as Enter
// would, and does not run when the text is refused. The row commands are among
// them: rows they insert or remove would otherwise leave the editor over
// another event. Undo and Redo take the editor's text back with it; those that
// leave the week alone (Time Setting, the port, the bars, help) leave the editor.
constexpr bool storesTypedTextFirst(CommandId id) {
    if (weekdayOfCommand(id))
        return true;
    switch (id) {
    case CommandId::FileNew:
    case CommandId::FileOpen:
    case CommandId::FileSave:
    case CommandId::FileSaveSecondEntry:
    case CommandId::FilePrint:
    case CommandId::FilePrintWeek:
    case CommandId::FileExportCsv:
    case CommandId::FileImportCsv:
    case CommandId::BackUpDevice:
    case CommandId::AppExit:
    case CommandId::Insert:
    case CommandId::Modify:
    case CommandId::Delete:
    case CommandId::EditCut:
    case CommandId::EditCopy:
    case CommandId::EditPaste:
    case CommandId::EditCopyWeekdayTo:
    case CommandId::EditAddEvents:
    case CommandId::AutoSet:
    case CommandId::Download:
    case CommandId::Upload:
        return true;
    default:
        return false;
    }
}

} // namespace qm530
