// Sets up and takes down what the interactive program stands on, so that every way of ending it
// writes the scorings back.
#pragma once

namespace somniva {

// Also takes over fatal errors and failed allocations, and joins the exit chain. False without a
// mouse.
bool InitApplication();

// Leaves graphics mode, saves the scorings and closes every window. False when a scoring could
// not be saved, which the console then says. May be called again.
bool DoneApplication();

} // namespace somniva
