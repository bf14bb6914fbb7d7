// The one channel through which every part of SOMNIVA reports an error that it cannot handle.
#pragma once

#include <string>

namespace somniva {

using TErrorProc = void (*)(bool fatal, const std::string& message);

extern TErrorProc ProgramErrorProc;

// Writes the message on the text screen; a fatal one ends the program with exit code 1.
void DefaultProgramError(bool fatal, const std::string& message);

// A fatal report through ProgramErrorProc.
[[noreturn]] void FatalError(const std::string& message);

} // namespace somniva
