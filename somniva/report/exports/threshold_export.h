// How long, and by what area, a signal lay below, between and above its two thresholds.
#pragma once

#include <string>

namespace somniva {

class TSignalWindow;

// Adds a line on the active trace's displayed page to the .TH file beside the event file. Does
// nothing unless there is a window whose active trace shows a recorded signal.
void ExportThresholdStats(TSignalWindow* activeWindow, const std::string& manFileName);

} // namespace somniva
