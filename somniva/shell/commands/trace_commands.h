// The commands that decide which traces the active window shows: recorded signals in an EDF window,
// events in the analysis window.
#pragma once

namespace somniva {

class TAnalysisWindow;

// One trace, through a dialog and the placement with the mouse.
void AddNewSignal();
// One trace for each signal or event of the file, spread over the window's height. An analysis
// window puts them under the traces that it has, and when it is too low for them it grows as far
// as the other windows have rows to spare: no trace may come into another's way. What does not
// fit then lies under its bottom edge, one trace under the other.
void AddAllFileSignals();
// The same for the analysis window, without drawing anything.
void AddAllEventSignals(TAnalysisWindow& window);
void DeleteActiveSignal();
void ModifyActiveSignal();

} // namespace somniva
