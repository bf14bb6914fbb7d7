// The installation itself.
#pragma once

#include "install/settings.h"
#include "install/views.h"

namespace install {

// Stops at the first step that fails, and leaves what the earlier ones wrote.
bool InstallPackage(ProgressLog& log, const InstallSettings& settings);

} // namespace install
