#pragma once

class QMenu;
class QMenuBar;

namespace qm530 {

class CommandActions;

// The menu bar and the list's context menu, item by item as the menu table
// lays them out.
void buildMainMenu(QMenuBar& bar, CommandActions& actions);
void buildContextMenu(QMenu& menu, CommandActions& actions);

} // namespace qm530
