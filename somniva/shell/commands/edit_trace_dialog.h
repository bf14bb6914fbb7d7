// The dialog in which a trace is put together from the signals of its window's file.
#pragma once

#include "somniva/display/traces/edf_trace.h"
#include "somniva/recording/edf_file.h"

namespace somniva {

// True when it ended with OK, which needs a component. Changes that were confirmed in the filter
// dialog stay in either case. Does not draw the trace.
bool EditTraceDialog(TEdfTrace& trace, const TEdfFile& file);

} // namespace somniva
