// The X display as the real one. Its monitor is switched by DPMS where the server has that, and
// blanked by the server's own screen saver elsewhere.
#pragma once

#include "platform/host/real_display.h"

#include <memory>

namespace host {

// Empty when there is no X display, or one that cannot report the whole desktop's input. The
// monitor is left on however this process ends. Losing the server asks for the program's end.
std::unique_ptr<RealDisplay> OpenX11Display();

} // namespace host
