/*
 * Sends fatal errors through a replaceable procedure, which starts out as one that writes to the
 * text console.
 */
#include "somniva/support/program_error.h"

#include "platform/console/console.h"
#include "platform/dos/program.h"

namespace somniva {
namespace {

constexpr std::uint8_t WhiteOnBlack = 0x0F;

} // namespace

TErrorProc ProgramErrorProc = DefaultProgramError;

void DefaultProgramError(bool fatal, const std::string& message)
{
    console::GotoFreeRow();
    console::SetTextAttr(WhiteOnBlack);
    console::Write("\aProgram error: " + message);
    console::ClrEol();
    console::Write("\n\n");
    if (fatal)
        dos::Halt(1);
}

void FatalError(const std::string& message)
{
    ProgramErrorProc(true, message);
    // Reached when the installed procedure returns from a fatal error; it keeps the promise of
    // [[noreturn]].
    dos::Halt(1);
}

} // namespace somniva
