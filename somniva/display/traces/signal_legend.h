// The label at the left of a recorded signal: a calibration bar with its two values, and the name.
// The name stands between the values or, where they leave it no room, beside them.
#pragma once

#include "somniva/display/traces/trace.h"

namespace somniva {

// As much of it as the trace's label options ask for.
void DrawSignalLegend(const TTrace& trace, const std::string& name);
// The rows that it takes, or would take with its name shown.
TRowSpan SignalLegendRows(const TTrace& trace);

} // namespace somniva
