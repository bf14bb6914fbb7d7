// Opens the graphics screen in its best mode, fills it blue and prints each event that arrives.
// F1 and the release of a button place the pointer, F2 changes the mode.
#include "platform/dos/program.h"
#include "platform/input/window/desktop_window.h"
#include "somniva/support/input/events.h"
#include "somniva/support/input/ext_keyboard.h"
#include "somniva/support/screen/drawing.h"
#include "somniva/support/screen/graphics_drivers.h"
#include "somniva/support/screen/graphics_mode.h"
#include "somniva/support/support_units.h"

#include <cstdio>

namespace {

using namespace somniva;

void FillScreen()
{
    Screen().SetBkColor(graphics::Blue);
    Screen().ClearDevice();
    EnableSoftCursor();
}

void Echo(const TInputEvent& event)
{
    if (event.What == evKeyDown)
        std::printf("%04X ", event.KeyCode);
    else if (event.What == evMouseDown)
        std::printf("button %d at %d,%d ", event.Buttons, event.X, event.Y);
    else if (event.What == evMouseUp)
        std::printf("released ");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    dos::StartProgram(argc, argv);
    InitSupportUnits();
    input::UseDesktopWindow("Echo", input::VideoModes::ThatFitTheDesktop);
    SetExtKeyboard(true);
    InstallVesa16Driver();
    int mode = DetectVesa16Mode();
    InitGraphics(Vesa16DriverNo, mode);
    dos::AddExitProc(CloseGraphics);
    dos::AddExitProc([] { std::puts("ended in order"); });
    FillScreen();
    for (;;) {
        const TInputEvent event = NextEvent();
        if (event.IsKey(kbF1) || event.What == evMouseUp) {
            SetMousePosition(301, 201);
        } else if (event.IsKey(kbF2)) {
            DisableSoftCursor();
            ChangeGraphicsMode(0);
            FillScreen();
        }
        Echo(event);
    }
}
