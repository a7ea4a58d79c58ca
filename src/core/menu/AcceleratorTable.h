/*
 * Maps a key press with its modifiers to a menu command through one constant table. The lookup is
 * constexpr and knows only the key names declared here, so a caller first translates its toolkit's
 * key into them.
 */
#pragma once

#include "core/menu/MenuTable.h"

#include <array>
#include <optional>

namespace qm530 {

// The keys that the accelerator table names, independent of any toolkit.
enum class AcceleratorKey {
    A,
    C,
    E,
    N,
    O,
    P,
    S,
    T,
    V,
    X,
    Y,
    Z,
    Backspace,
    Delete,
    F1,
    F2,
    F3,
    F4,
    F5,
    Insert,
};

struct KeyModifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;

    // Compares all three flags, so an extra modifier held down prevents a match as much as a
    // missing one.
    bool operator==(const KeyModifiers&) const = default;
};

// The table below has a fixed size, so a new entry needs the count raised with it. A count that is
// too high still compiles and leaves zeroed entries, which would match a plain A.
struct AcceleratorEntry {
    AcceleratorKey key;
    KeyModifiers modifiers;
    CommandId command;
};

// The accelerator table, in table order. An entry matches only with exactly its
// modifiers held; the first matching entry wins, so the second Ctrl+S entry is
// never reached.
inline constexpr std::array<AcceleratorEntry, 23> kAcceleratorTable{{
    {AcceleratorKey::A, {.ctrl = true}, CommandId::EditSelectAll},
    {AcceleratorKey::C, {.ctrl = true}, CommandId::EditCopy},
    {AcceleratorKey::N, {.ctrl = true}, CommandId::FileNew},
    {AcceleratorKey::O, {.ctrl = true}, CommandId::FileOpen},
    {AcceleratorKey::P, {.ctrl = true}, CommandId::FilePrint},
    {AcceleratorKey::S, {.ctrl = true}, CommandId::FileSave},
    {AcceleratorKey::S, {.ctrl = true}, CommandId::FileSaveSecondEntry},
    {AcceleratorKey::V, {.ctrl = true}, CommandId::EditPaste},
    {AcceleratorKey::Backspace, {}, CommandId::EditUndo},
    {AcceleratorKey::Delete, {}, CommandId::Delete},
    {AcceleratorKey::F1, {}, CommandId::HelpKey},
    {AcceleratorKey::F2, {}, CommandId::TimeSetting},
    {AcceleratorKey::F3, {}, CommandId::AutoSet},
    {AcceleratorKey::F4, {}, CommandId::Download},
    {AcceleratorKey::F5, {}, CommandId::Upload},
    {AcceleratorKey::Insert, {}, CommandId::Insert},
    {AcceleratorKey::X, {.ctrl = true}, CommandId::EditCut},
    {AcceleratorKey::Z, {.ctrl = true}, CommandId::Undo},
    {AcceleratorKey::Y, {.ctrl = true}, CommandId::Redo},
    {AcceleratorKey::Z, {.ctrl = true, .shift = true}, CommandId::Redo},
    {AcceleratorKey::E, {.ctrl = true}, CommandId::EditAddEvents},
    {AcceleratorKey::S, {.ctrl = true, .shift = true}, CommandId::FileSaveAs},
    {AcceleratorKey::T, {.ctrl = true}, CommandId::EditSortByTime},
}};

// Scans in table order. Ctrl+Shift+Z passes over the Ctrl+Z entry, because shift differs, and
// reaches Redo further down. A plain S matches no entry and gives nullopt.
constexpr std::optional<CommandId> findAccelerator(AcceleratorKey key, KeyModifiers modifiers) {
    for (const AcceleratorEntry& entry : kAcceleratorTable) {
        if (entry.key == key && entry.modifiers == modifiers)
            return entry.command;
    }
    return std::nullopt;
}

} // namespace qm530
