// Which events of the event file can be added to the analysis window, and the dialog that offers
// those that are not on the screen yet.
#pragma once

#include "somniva/display/windows/analysis_window.h"

namespace somniva {

// Stages, apneas, limb movements and annotations.
bool IsOfferedKind(TEventKind kind);

// A trace of that event, in no list yet. Null, after a message, when the event does not open.
std::unique_ptr<TEventTrace> OpenEventTrace(TAnalysisWindow& window, int event,
                                            std::string_view label);

// The same for the event that the user chooses; null when none is. `current` is the trace that it
// is to replace, or null.
std::unique_ptr<TEventTrace> EditEventSignalDialog(TAnalysisWindow& window,
                                                   const TEventTrace* current);

} // namespace somniva
