// The commands that open, close, select and swap windows. All but the first act on the active one.
#pragma once

#include "somniva/shell/commands/direction.h"

namespace somniva {

// For one of the found files, below the others. It becomes the active window.
void AddNewWindow();
void DeleteActiveWindow();

void SelectWindow(Direction direction);
void SwapWindow(Direction direction);
void ToggleXYIndicator();

} // namespace somniva
