// The commands that decide which traces the active window shows: recorded signals in an EDF window,
// events in the analysis window.
#pragma once

namespace somniva {

class TAnalysisWindow;

// One trace, through a dialog and the placement with the mouse.
void AddNewSignal();
// One trace for each signal or event of the file, spread over the window's height. An analysis
// window that is too low for that grows.
void AddAllFileSignals();
// The same for the analysis window, without drawing anything.
void AddAllEventSignals(TAnalysisWindow& window);
void DeleteActiveSignal();
void ModifyActiveSignal();

} // namespace somniva
