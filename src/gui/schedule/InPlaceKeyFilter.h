#pragma once

class QKeyEvent;

namespace qm530 {

// What a key press does while the in-place editor is open.
enum class EditorKeyAction {
    Pass,         // digits, colon/semicolon, lone modifiers: accelerators, then the editor
    Edit,         // caret, deletion, the editor's clipboard and undo: the editor only
    Store,        // Enter, Tab: the cell takes the editor's text, the editor closes
    StoreAndUp,   // Up: as Store, then the row above becomes current
    StoreAndDown, // Down: as Store, then the row below becomes current
    Close,        // any other key: the editor closes and the cell keeps its text
};

EditorKeyAction classifyEditorKey(const QKeyEvent& event);

} // namespace qm530
