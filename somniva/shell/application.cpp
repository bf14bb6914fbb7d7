/*
 * Brings up the surroundings of the interactive program and takes them down on each way out. A
 * fatal error and a failed allocation call DoneApplication themselves before they halt, and the
 * exit procedure calls it as well. Its steps therefore have to bear being run twice, and also
 * after an InitApplication that stopped halfway.
 */
#include "somniva/shell/application.h"

#include "platform/dos/program.h"
#include "somniva/shell/main_menu.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/shell/startup/console_texts.h"
#include "somniva/shell/startup/graphics_setup.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/shell/timing/synchronisation.h"
#include "somniva/support/console/text_screen.h"
#include "somniva/support/input/ext_keyboard.h"
#include "somniva/support/program_error.h"
#include "somniva/support/screen/graphics_mode.h"

#include <new>

namespace somniva {
namespace {

// Saving a scoring takes memory too. Until it is needed, this is only address space.
constexpr std::size_t MemoryReserveSize = 8 << 20;
// 8 << 20 bytes is 8 MiB, held until an allocation fails and then given back, so that
// DoneApplication has room to save.
std::unique_ptr<std::byte[]> memoryReserve;

void FatalProgramError(bool fatal, const std::string& message)
{
    // The message may be a text that one of the windows owns.
    const std::string line = "\aProgram error: " + message;
    // Graphics have to be closed first, or the message would not land on the text console. An
    // error that is not fatal is printed and the program goes on.
    if (fatal)
        DoneApplication();
    ScrTextBackground(graphics::Black);
    ScrTextColor(graphics::White);
    Output.Write(line);
    ScrClrEol();
    ScrTextColor(graphics::LightGray);
    Output.WriteLine();
    Output.WriteLine();
    if (fatal)
        dos::Halt(1);
}

[[noreturn]] void LowMemoryHeapError()
{
    // Without a handler, an allocation that fails during the saving throws instead of entering
    // this function again.
    std::set_new_handler(nullptr);
    memoryReserve.reset();
    DoneApplication();
    Output.WriteLine("Low memory! Aborting program.");
    dos::Halt(1);
}

void ProgramExitProc()
{
    DoneApplication();
    if (dos::ExitCode() != 0)
        Output.WriteLine("Abnormal program abortion.");
}

} // namespace

bool InitApplication()
{
    dos::AddExitProc(ProgramExitProc);
    ProgramErrorProc = FatalProgramError;

    SetExtKeyboard(true);
    SetDefaultPalettes(StandardPalettes());
    input::InitEvents();
    input::HideMouse();
    ClearConsole();
    if (!MousePresent) {
        Output.WriteLine("Sorry, you need a mouse (and driver) to run this program.");
        Output.WriteLine();
        ShowBanner();
        return false;
    }

    // The bytes stay uninitialised, since filling them would turn the address space into memory in
    // use.
    memoryReserve = std::make_unique_for_overwrite<std::byte[]>(MemoryReserveSize);
    std::set_new_handler(LowMemoryHeapError);
    RegisterGraphicsDrivers();
    MainMenuBar = BuildMenuBar();
    if (!MainMenuBar)
        FatalError("Unable to create menu");
    SyncSettings = {};
    ResetScoringSession();
    return true;
}

bool DoneApplication()
{
    // Graphics go first: a message must not wait for a user who may have left.
    MainMenuBar.reset();
    DisableSoftCursor();
    CloseGraphics();

    // Has to come before the window list is cleared. Without an event window there is nothing to
    // save, which counts as success.
    const bool saved = !EventWindow() || EventWindow()->SaveScoring();
    WindowList.Clear();
    FoundFiles = {};
    input::DoneEvents();
    return saved;
}

} // namespace somniva
