// SOMNIVA's menu tree, and which of its commands can be chosen in which state of the program.
#pragma once

#include "somniva/shell/menu_commands.h"
#include "somniva/toolkit/menu_bar.h"

namespace somniva {

// Null before start-up and after shut-down.
extern std::unique_ptr<TPullMenuBar> MainMenuBar;

std::unique_ptr<TPullMenuBar> BuildMenuBar();

// Follows the windows, the active window's traces and the scoring mode. DispatchCommand calls it
// after every command, so a handler need not.
void UpdateCommandStates();

} // namespace somniva
