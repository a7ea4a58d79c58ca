#pragma once

#include "core/menu/AcceleratorTable.h"

#include <optional>

class QKeyEvent;

namespace qm530 {

// The accelerator command of a Qt key press, by the accelerator table.
std::optional<CommandId> acceleratorCommand(const QKeyEvent& event);

} // namespace qm530
