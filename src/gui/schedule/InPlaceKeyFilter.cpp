#include "schedule/InPlaceKeyFilter.h"

#include <QKeyEvent>

namespace qm530 {

EditorKeyAction classifyEditorKey(const QKeyEvent& event) {
    // Keys pressed with Alt are system keys (menu mnemonics); the editor's
    // filter only sees plain key presses, so they pass.
    if (event.modifiers().testFlag(Qt::AltModifier))
        return EditorKeyAction::Pass;
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) // main keyboard and keypad alike
        return EditorKeyAction::Pass;
    switch (key) {
    case Qt::Key_NumLock:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Colon:
    case Qt::Key_Semicolon:
    case Qt::Key_Delete:
        return EditorKeyAction::Pass;
    case Qt::Key_Backspace:
        return EditorKeyAction::TrimLast;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EditorKeyAction::Store;
    default:
        return EditorKeyAction::Close;
    }
}

} // namespace qm530
