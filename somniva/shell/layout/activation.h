// Changes the active window and its active trace.
#pragma once

#include "somniva/shell/layout/window_list.h"

namespace somniva {

// The window, which may be null, gets the cursor and the page grid of the scoring in progress.
void SetActiveWindow(TSignalWindow* window, Redraw redraw);
// Of the active window.
void SetActiveTrace(TTrace* trace, Redraw redraw);

// Takes the window out of WindowList and closes it. When it was the active one, the window above
// it takes over, else the one below. The caller lays the others out.
void CloseWindow(const TSignalWindow& window);

} // namespace somniva
