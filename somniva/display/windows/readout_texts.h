// The lines in a window's corner that say where the cursor is and what it spans.
#pragma once

#include "somniva/support/date_time.h"
#include "somniva/support/maths.h"

#include <string>
#include <string_view>

namespace somniva {

// These two take more room in a recording of more than a day, and cover one another.
std::string TimeReadout(const TDateTime& moment, Extended recordingSeconds);
std::string SpanReadout(Extended seconds, Extended recordingSeconds);

// `prefix` is " Y=" or "dY=".
std::string ValueReadout(std::string_view prefix, double value, std::string_view unit);

} // namespace somniva
