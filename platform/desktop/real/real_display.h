// The user's real desktop.
#pragma once

#include "platform/desktop/display.h"

namespace desktop {

// Without a display the program says that it needs one and ends with exit code 1.
std::unique_ptr<Display> OpenRealDisplay(const std::string& programName);

} // namespace desktop
