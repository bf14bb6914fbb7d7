// One run of SOMNIVA, from its command line to its shut-down.
#pragma once

namespace somniva {

// The answer is the exit code, with which the caller runs the exit chain. Errors that cannot be
// handled end the program through dos::Halt instead.
int MainProgram();

} // namespace somniva
