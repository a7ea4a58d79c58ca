/*
 * Translates a Qt key press into the key and modifiers of the accelerator table and looks the
 * command up there. A key the switch does not list ends the search before the table is asked.
 */
#include "gui/mainwindow/AcceleratorKeys.h"

#include <QKeyEvent>

namespace qm530 {

namespace {

// A key newly used in the accelerator table needs a case here too, or its command can never be
// found. Qt reports the same code for a letter with or without Shift, so one case per letter is
// enough.
std::optional<AcceleratorKey> acceleratorKey(int key) {
    switch (key) {
    case Qt::Key_A:
        return AcceleratorKey::A;
    case Qt::Key_C:
        return AcceleratorKey::C;
    case Qt::Key_E:
        return AcceleratorKey::E;
    case Qt::Key_N:
        return AcceleratorKey::N;
    case Qt::Key_O:
        return AcceleratorKey::O;
    case Qt::Key_P:
        return AcceleratorKey::P;
    case Qt::Key_S:
        return AcceleratorKey::S;
    case Qt::Key_T:
        return AcceleratorKey::T;
    case Qt::Key_V:
        return AcceleratorKey::V;
    case Qt::Key_X:
        return AcceleratorKey::X;
    case Qt::Key_Y:
        return AcceleratorKey::Y;
    case Qt::Key_Z:
        return AcceleratorKey::Z;
    case Qt::Key_Backspace:
        return AcceleratorKey::Backspace;
    case Qt::Key_Delete:
        return AcceleratorKey::Delete;
    case Qt::Key_F1:
        return AcceleratorKey::F1;
    case Qt::Key_F2:
        return AcceleratorKey::F2;
    case Qt::Key_F3:
        return AcceleratorKey::F3;
    case Qt::Key_F4:
        return AcceleratorKey::F4;
    case Qt::Key_F5:
        return AcceleratorKey::F5;
    case Qt::Key_Insert:
        return AcceleratorKey::Insert;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<CommandId> acceleratorCommand(const QKeyEvent& event) {
    const std::optional<AcceleratorKey> key = acceleratorKey(event.key());
    if (!key)
        return std::nullopt;
    // The keypad's Delete and Insert are the same virtual keys as the others.
    const Qt::KeyboardModifiers held = event.modifiers();
    // Only these three modifiers count. Ctrl+S is looked up as S with ctrl set, and holding Meta
    // as well gives the same lookup.
    const KeyModifiers modifiers{.ctrl = held.testFlag(Qt::ControlModifier),
                                 .shift = held.testFlag(Qt::ShiftModifier),
                                 .alt = held.testFlag(Qt::AltModifier)};
    return findAccelerator(*key, modifiers);
}

} // namespace qm530
