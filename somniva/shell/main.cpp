/*
 * Prepares the platform's console keys, sound and desktop window, then runs the program and hands
 * its exit code to dos::Halt. StartProgram goes first, with the arguments; report mode accepts
 * video modes that the desktop cannot fit.
 */
#include "platform/console/console.h"
#include "platform/console/terminal_keys.h"
#include "platform/dos/program.h"
#include "platform/host/sdl/sound.h"
#include "platform/input/window/desktop_window.h"
#include "somniva/shell/main_program.h"
#include "somniva/shell/startup/command_line.h"

int main(int argc, char** argv)
{
    dos::StartProgram(argc, argv);
    console::UseTerminalKeys();
    console::UseSoundDevice(host::PlayTones);
    input::UseDesktopWindow("SOMNIVA", somniva::ReportMode()
                                           ? input::VideoModes::All
                                           : input::VideoModes::ThatFitTheDesktop);
    dos::Halt(somniva::MainProgram());
}
