// The commands that change many events at once. Both act only while apneas or limb movements are
// being scored.
#pragma once

namespace somniva {

void GetAutomaticAnalysis();

// Those in the analysis window's period or, when the user wants the markers used, in the parts of
// it that lie outside the bed and nap periods.
void RemoveEvents();

} // namespace somniva
