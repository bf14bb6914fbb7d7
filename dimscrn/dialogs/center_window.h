// Places the small dialogs.
#pragma once

#include "platform/desktop/window.h"

namespace dimscrn {

// On the reference window, or on the screen when there is none or it is the smaller one. What does
// not fit the screen either goes to its left or top edge.
void CenterWindow(desktop::Window& window, const desktop::Window* reference = nullptr);

} // namespace dimscrn
