// Taking over the results of another program's analysis as the start of a scoring.
#pragma once

#include "somniva/display/windows/analysis_window.h"

namespace somniva {

// When the recording has an automatic analysis of the block's kind, asks whether to import it. On
// Yes its results are added to the block, one of the window's, and saved at once.
void ImportAutomaticAnalysis(TAnalysisWindow& window, TEventBlock& block);

} // namespace somniva
