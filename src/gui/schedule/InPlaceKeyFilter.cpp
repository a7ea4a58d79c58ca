#include "gui/schedule/InPlaceKeyFilter.h"

#include "core/editing/CellText.h"

#include <QKeyEvent>

namespace qm530 {

namespace {

// Ctrl with A, C, X, V or Z: select all, copy, cut, paste and undo in the
// editor's own text, never the list's rows.
bool isEditorShortcut(int key, Qt::KeyboardModifiers modifiers) {
    if (!modifiers.testFlag(Qt::ControlModifier))
        return false;
    switch (key) {
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_X:
    case Qt::Key_V:
    case Qt::Key_Z:
        return true;
    default:
        return false;
    }
}

// A key that types one printable character, without Ctrl: a character the
// editor either takes or refuses, never a command.
bool typesCharacter(const QKeyEvent& event) {
    const QString text = event.text();
    return text.size() == 1 && text[0].isPrint() &&
           !event.modifiers().testFlag(Qt::ControlModifier);
}

} // namespace

EditorKeyAction classifyEditorKey(const QKeyEvent& event, ListColumn column) {
    // Keys pressed with Alt are system keys (menu mnemonics); they pass.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers.testFlag(Qt::AltModifier))
        return EditorKeyAction::Pass;
    const int key = event.key();
    if (modifiers.testFlag(Qt::ControlModifier) &&
        (key == Qt::Key_Y || (key == Qt::Key_Z && modifiers.testFlag(Qt::ShiftModifier))))
        return EditorKeyAction::RedoText;
    if (isEditorShortcut(key, modifiers))
        return EditorKeyAction::Edit;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) // main keyboard and keypad alike
        return EditorKeyAction::Pass;
    switch (key) {
    // A lone modifier closes nothing: it starts a combination such as Ctrl+V.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_NumLock:
    case Qt::Key_Colon:
    case Qt::Key_Semicolon:
        return EditorKeyAction::Pass;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return EditorKeyAction::Edit;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EditorKeyAction::Store;
    case Qt::Key_Tab:
        return modifiers.testFlag(Qt::ShiftModifier) ? EditorKeyAction::StoreAndBack
                                                     : EditorKeyAction::StoreAndNext;
    case Qt::Key_Backtab:
        return EditorKeyAction::StoreAndBack;
    case Qt::Key_Up:
        return EditorKeyAction::StoreAndUp;
    case Qt::Key_Down:
        return EditorKeyAction::StoreAndDown;
    default:
        break;
    }
    if (typesCharacter(event)) {
        const QChar c = event.text()[0];
        return c.unicode() < 0x80 && cellTakesCharacter(column, static_cast<char>(c.unicode()))
                   ? EditorKeyAction::Pass
                   : EditorKeyAction::Refuse;
    }
    return EditorKeyAction::Close;
}

CellKey classifyCellKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::ControlModifier) ||
        modifiers.testFlag(Qt::MetaModifier))
        return {};
    switch (event.key()) {
    case Qt::Key_Tab:
        return {modifiers.testFlag(Qt::ShiftModifier) ? CellKey::Kind::Back : CellKey::Kind::Next};
    case Qt::Key_Backtab:
        return {CellKey::Kind::Back};
    case Qt::Key_Delete:
        return {modifiers.testFlag(Qt::ShiftModifier) ? CellKey::Kind::Other
                                                      : CellKey::Kind::Clear};
    default:
        break;
    }
    const QString text = event.text();
    if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() < 0x7F)
        return {CellKey::Kind::Type, static_cast<char>(text[0].unicode())};
    return {};
}

} // namespace qm530
