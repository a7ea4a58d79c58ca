#pragma once

class QKeyEvent;

namespace qm530 {

// What a key press does while the in-place editor is open.
enum class EditorKeyAction {
    Pass,     // digits, Num Lock, Shift, colon/semicolon, Delete: on to accelerators and editor
    TrimLast, // Backspace: the editor loses its last character and stays open
    Store,    // Enter: the cell takes the editor's text, the editor closes
    Close,    // any other key: the editor closes and the cell keeps its text
};

EditorKeyAction classifyEditorKey(const QKeyEvent& event);

} // namespace qm530
