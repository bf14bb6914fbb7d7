// The dialogs in which the user chooses how the windows follow each other.
#pragma once

namespace somniva {

// Only with more than one window.
void SynchWindows();

} // namespace somniva
