/*
 * Switches between text and graphics mode and keeps three things in step with the screen: the mode
 * flag, the source of input and the routing of text output into frames. It also provides an error
 * procedure that waits for a key before it goes on or ends the program.
 */
#include "somniva/support/screen/graphics_mode.h"

#include "platform/console/terminal_keys.h"
#include "platform/dos/program.h"
#include "platform/graphics/screen.h"
#include "platform/input/source.h"
#include "somniva/support/console/text_screen.h"

namespace somniva {
namespace {

// Compared with the highest x coordinate, so a screen 1024 pixels wide, which ends at 1023, keeps
// the normal text size.
constexpr int LargeTextAboveX = 1024;
constexpr int FatalErrorExitCode = 99;

bool graphicsMode = false;

void WriteToLineEnd(std::string_view text)
{
    Output.Write(text);
    ScrClrEol();
    Output.WriteLine();
}

} // namespace

void InitGraphics(int& driver, int& mode)
{
    graphics::InitGraph(driver, mode);
    if (graphics::GraphResult() != graphics::grOk) {
        Output.WriteLine("Graphics init error: " + graphics::GraphErrorMsg(driver));
        dos::Halt(1);
    }
    graphicsMode = true;
    input::UseScreenSource(true);
    SetFrameOutput(true);
    if (graphics::GetMaxX() > LargeTextAboveX)
        graphics::Screen().SetTextStyle(graphics::Font::Default, 2);
    // A frame that is already selected is kept; otherwise text gets one that covers the whole
    // screen.
    if (!CurrentFrame)
        SelectTextFrame(NewTextFrame(0, 0, graphics::GetMaxX(), graphics::GetMaxY()));
}

void CloseGraphics()
{
    SetFrameOutput(false);
    graphicsMode = false;
    input::UseScreenSource(false);
    graphics::CloseGraph();
}

void ChangeGraphicsMode(int mode)
{
    SetFrameOutput(true);
    graphics::SetGraphMode(mode);
}

bool IsGraphicsMode()
{
    return graphicsMode;
}

void ShowProgramError(bool fatal, const std::string& message)
{
    WriteToLineEnd("Program error ");
    WriteToLineEnd("\a" + message);
    Output.WriteLine();
    Output.WriteLine(fatal ? "press any key to terminate execution"
                           : "press any key to continue execution");
    // Stays in force until the method returns, so it covers the wait for the key below.
    const console::EnterAtEndOfInput anyKeyWillDo;
    ReadKeyBlinking();
    if (!fatal)
        return;
    // Leaves graphics mode before the program ends, so that the text screen is back.
    CloseGraphics();
    dos::Halt(FatalErrorExitCode);
}

} // namespace somniva
