// The screen as a Windows bitmap file.
#pragma once

#include <string>

namespace somniva {

// Replaces an existing file. Does nothing on a screen with fewer than 16 colours; a file that
// cannot be written is a run-time error.
void SaveScreenAsBmp(const std::string& fileName);

} // namespace somniva
