// How a command shows what it has changed in a window.
#pragma once

#include "somniva/shell/layout/window_list.h"

namespace somniva {

// From what the traces remember. The traces of the analysis window also lie over the other
// windows, so for it all windows are drawn.
void ShowChange(TSignalWindow& window);

// From the file. The filters start afresh: they hold the history of the page's end.
void DrawAnew(TSignalWindow& window);
void DrawAnew(TEdfTrace& trace);

} // namespace somniva
