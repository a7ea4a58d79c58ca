#pragma once

#include "core/schedule/ListRows.h"

class QKeyEvent;

namespace qm530 {

// What a key press does while the in-place editor is open.
enum class EditorKeyAction {
    Pass,         // what the cell takes, lone modifiers: accelerators, then the editor
    Edit,         // caret, deletion, the editor's clipboard and undo: the editor only
    RedoText,     // Ctrl+Y, Ctrl+Shift+Z: the editor's own redo, never the week's
    Store,        // Enter: the cell takes the editor's text, the editor closes
    StoreAndNext, // Tab: as Store, then the next cell becomes current
    StoreAndBack, // Shift+Tab: as Store, then the previous cell becomes current
    StoreAndUp,   // Up: as Store, then the row above becomes current
    StoreAndDown, // Down: as Store, then the row below becomes current
    Refuse,       // a character the cell does not take: the editor stays open and says so
    Close,        // any other key: the editor closes and the cell keeps its text
};

// The key as the editor of the column's cell sees it.
EditorKeyAction classifyEditorKey(const QKeyEvent& event, ListColumn column);

// A key pressed on the list's current cell while no editor is open.
struct CellKey {
    enum class Kind {
        Other, // none of the below: the list and the accelerators have it
        Next,  // Tab
        Back,  // Shift+Tab
        Clear, // Delete
        Type,  // one character, without Ctrl or Alt
    };
    Kind kind = Kind::Other;
    char character = 0; // for Type
};
CellKey classifyCellKey(const QKeyEvent& event);

} // namespace qm530
