// Starts, switches and ends the scoring in progress.
#pragma once

#include "somniva/shell/layout/window_list.h"

namespace somniva {

// ekNone when nobody is scoring.
TEventKind ScoringMode();
// The block that the scoring in progress goes into, or null.
TEventBlock* ScoringBlock();

// Saves the scoring in progress and ends it. For any mode but ekNone it asks who is scoring, and
// makes the event file and the analysis window when they are missing.
void SetScoringMode(TEventKind mode);

// Gives the window the cursor of the scoring in progress, else that of its readout, else none.
void UpdateCursorMode(TSignalWindow& window);

// Call this before the analysis window is closed. It saves the scorings; when that fails, the
// user chooses between keeping the window (false) and giving up what is unsaved.
bool MayCloseEventWindow();

// As at the start of a run: no scorer is known and no help box has been shown.
void ResetScoringSession();

} // namespace somniva
