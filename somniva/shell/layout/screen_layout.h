// The screen: a title bar, a time bar, and between them the area that the windows share.
#pragma once

#include "somniva/shell/layout/window_list.h"

namespace somniva {

// Rows of the graphics mode in force.
int WindowAreaTop();
int WindowAreaBottom();
TRect ScreenTimeBar();

void DrawScreenTitleBar();
void DrawScreenTimeBar();
// Clears the screen and draws both bars and every window, of which there may be none.
void RedrawScreen();

enum class Rescale : bool { No, Yes };

// Stacks the windows, if any, over the whole window area, in proportion to their heights, and
// redraws the screen. `fixed` keeps its height as far as the others can make room. When they do not
// fit even at their least heights, a warning says so and no window moves.
void LayoutWindows(const TSignalWindow* fixed = nullptr, Rescale rescale = Rescale::Yes);

} // namespace somniva
