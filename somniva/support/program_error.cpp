#include "somniva/support/program_error.h"

#include "platform/console/console.h"
#include "platform/dos/program.h"

namespace somniva {

TErrorProc ProgramErrorProc = DefaultProgramError;

void DefaultProgramError(bool fatal, const std::string& message)
{
    console::WriteLine("\aProgram error: " + message);
    console::WriteLine();
    if (fatal)
        dos::Halt(1);
}

void FatalError(const std::string& message)
{
    ProgramErrorProc(true, message);
    dos::Halt(1);
}

} // namespace somniva
