// Uses the console in all the ways that SOMNIVA does: a heading, a question, a wait and an error.
#include "platform/console/terminal_keys.h"
#include "platform/dos/file_replacement.h"
#include "platform/dos/program.h"
#include "platform/input/event_reader.h"
#include "somniva/shell/startup/console_texts.h"
#include "somniva/support/console/line_editor.h"
#include "somniva/support/console/text_screen.h"
#include "somniva/support/program_error.h"
#include "somniva/support/support_units.h"
#include "somniva/support/texts.h"

using namespace somniva;

int main(int argc, char** argv)
{
    dos::StartProgram(argc, argv);
    console::UseTerminalKeys();
    InitSupportUnits();
    input::InitEvents();

    ScrTextColor(14);
    ScrGotoXY(5, ScrWhereY());
    // C9, CD and BB are box characters in the DOS code page. The escape byte has to appear as a
    // character; sent to the terminal as a command, it would clear the screen.
    Output.WriteLine("\xC9\xCD\xBB \x1B[2J");
    ScrTextColor(7);

    Output.Write("Path: ");
    std::string path = "C:";
    EditLine(ScrWhereX(), ScrWhereY(), 12, path, {.Path = true});
    // Exit code 2 keeps a failed save apart from the 1 of the program error below.
    if (dos::ReplaceFile("answer", Trim(path)) != dos::Error::None)
        dos::Halt(2);
    Output.WriteLine();

    WaitForConfirm("Press Enter or click.");
    // The error must still appear below the prompt although the cursor is sent to the top.
    ScrGotoXY(1, 1);
    DefaultProgramError(true, "the end");
}
