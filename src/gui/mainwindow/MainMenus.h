#pragma once

class QMenu;
class QMenuBar;

namespace qm530 {

class CommandActions;

// Menu 128 (the menu bar) and menu 133 (the list's context menu), item by item
// with their mnemonics, key hints and separators.
void buildMainMenu(QMenuBar& bar, CommandActions& actions);
void buildContextMenu(QMenu& menu, CommandActions& actions);

} // namespace qm530
