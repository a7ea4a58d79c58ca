#pragma once

#include "core/commands/CommandIds.h"

#include <string_view>

namespace qm530 {

// The string table's prompt of a command: the status bar text, and after a
// "\n" the tool tip where a command has one. Empty for a command without one.
std::string_view commandPrompt(CommandId id);

// The idle text of the status bar's message pane.
inline constexpr std::string_view kIdlePrompt = "For Help, press F1";

// The part shown in the status bar: the text before the "\n".
std::string_view statusPrompt(CommandId id);
// The part shown as tool tip: the text after the "\n"; empty when there is none.
std::string_view toolTipPrompt(CommandId id);

} // namespace qm530
