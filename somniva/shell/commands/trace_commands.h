// The commands that decide which traces the active window shows: recorded signals in an EDF window,
// events in the analysis window.
#pragma once

namespace somniva {

class TAnalysisWindow;

// One trace, through a dialog and the placement with the mouse.
void AddNewSignal();
// One trace for each signal or event of the file, spread over the window's height. An analysis
// window shares its height among the traces that it has, which stay on top in their order, and
// the new ones; when it is too low for them it grows as far as the other windows have rows to
// spare, and then lowers every strip alike: no trace may come into another's way. Only what does
// not fit even then lies under its bottom edge, one trace under the other.
void AddAllFileSignals();
// The same for the analysis window, without drawing anything.
void AddAllEventSignals(TAnalysisWindow& window);
void DeleteActiveSignal();
void ModifyActiveSignal();

} // namespace somniva
