// SOMNIVA started on the scorer's workplace of the tests, without a display: the configuration
// read, the recording found and graphics mode on, as the program is when it reads a layout.
#pragma once

#include "tests/fixtures/shell/sleep_lab.h"

namespace fuzz {

// Made at the first call, and never taken down.
fixtures::SleepLab& Workplace();

// No windows, no synchronisation and no scoring, as at the start.
void ClearWindows();

} // namespace fuzz
