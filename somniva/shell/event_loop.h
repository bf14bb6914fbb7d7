// The main loop: the autosave, and each event's way through the menu bar to a command or to the
// active window.
#pragma once

namespace somniva {

// Returns when the user ends the program, with the scorings saved unless the user gave them up.
void RunEventLoop();

} // namespace somniva
