// The user moves a trace up and down and changes its amplitude, with the mouse or with keys.
#pragma once

#include "somniva/display/traces/trace.h"

namespace somniva {

// True after Enter. After Esc the trace is as it was.
bool PlaceTraceWithMouse(TTrace& trace);

// The same as a command, for the active trace.
void SignalBaseSize();

} // namespace somniva
