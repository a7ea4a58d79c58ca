#pragma once

#include "core/schedule/ListRows.h"

class QKeyEvent;

namespace qm530 {

// What a key press does while the in-place editor is open.
enum class EditorKeyAction {
    Pass,         // what the cell takes, lone modifiers: accelerators, then the editor
    Edit,         // caret, deletion, the editor's clipboard and undo: the editor only
    RedoText,     // Ctrl+Y, Ctrl+Shift+Z: the editor's own redo, never the week's
    Store,        // Enter, Tab: the cell takes the editor's text, the editor closes
    StoreAndUp,   // Up: as Store, then the row above becomes current
    StoreAndDown, // Down: as Store, then the row below becomes current
    Refuse,       // a character the cell does not take: the editor stays open and says so
    Close,        // any other key: the editor closes and the cell keeps its text
};

// The key as the editor of the column's cell sees it.
EditorKeyAction classifyEditorKey(const QKeyEvent& event, ListColumn column);

} // namespace qm530
