// The three ways of scoring in an EDF window. Each acts only on its own kind of event, changes
// the block of the scoring trace in memory, and redraws what shows it.
#pragma once

#include "somniva/display/windows/edf_signal_window.h"

namespace somniva {

// A key gives its stage to every epoch of the displayed period.
void ScoreStageKey(TEdfSignalWindow& window, TInputEvent& event, TEventTrace& trace);

// The cursor, let go after a drag to the right, becomes an apnea, a limb movement or a marked
// period; after a drag to the left it deletes those within it.
void EditEventBox(TEdfSignalWindow& window, const TInputEvent& event, TEventTrace& trace);

// A click adds an annotation at the cursor's second, or edits the one that is there.
void EditAnnotation(TEdfSignalWindow& window, TInputEvent& event, TEventTrace& trace);

} // namespace somniva
