// Chooses the active window's period with the mouse: in the window below it or, for the lowest
// window, in the screen's time bar.
#pragma once

namespace somniva {

void MouseTiming();

} // namespace somniva
