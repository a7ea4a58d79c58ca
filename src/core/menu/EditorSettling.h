#pragma once

#include "core/menu/MenuTable.h"

namespace qm530 {

// Whether a command reads, writes, sends, prints, replaces or leaves the week.
// Such a command stores the text typed in the open cell editor first, as Enter
// would, and does not run when the text is refused. The row commands (Insert,
// Delete, Cut, Paste, Modify, Undo, Redo) and those that leave the week alone
// (Time Setting, the port, the bars, help) keep the editor's own rule.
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
