// Taking over the results of another program's analysis as the start of a scoring.
#pragma once

#include "somniva/display/windows/analysis_window.h"

namespace somniva {

enum class CurrentEvents { Keep, Replace };

// When the recording has an automatic analysis of the block's kind, asks whether to import it. On
// Yes its results go into the block, one of the window's, and are saved at once. Otherwise the
// block stays as it is.
void ImportAutomaticAnalysis(TAnalysisWindow& window, TEventBlock& block,
                             CurrentEvents current = CurrentEvents::Keep);

} // namespace somniva
