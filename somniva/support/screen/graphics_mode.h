// Takes the screen into graphics mode and back, and the console's text and the input with it.
#pragma once

#include <string>

namespace somniva {

// A failure ends the program with a message and exit code 1.
void InitGraphics(int& driver, int& mode);
// Harmless in text mode.
void CloseGraphics();
void ChangeGraphicsMode(int mode);
bool IsGraphicsMode();

// The error procedure that shows its message on whichever screen is in use and waits for a key.
void ShowProgramError(bool fatal, const std::string& message);

} // namespace somniva
