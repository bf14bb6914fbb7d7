/*
 * Registers the drivers, picks a driver and mode for the adapter found, and switches the screen
 * into graphics. Plain detection has the last word except on a VGA, where BestOnVga looks for a
 * VESA or Mach32 driver that can replace its choice. SetGraphicsMode starts graphics with the
 * configured driver when they are off and otherwise just changes the mode.
 */
#include "somniva/shell/startup/graphics_setup.h"

#include "platform/dos/program.h"
#include "somniva/shell/startup/configuration.h"
#include "somniva/support/console/text_screen.h"
#include "somniva/support/numbers.h"
#include "somniva/support/program_error.h"
#include "somniva/support/screen/drawing.h"
#include "somniva/support/screen/graphics_drivers.h"
#include "somniva/support/screen/graphics_mode.h"

namespace somniva {
namespace {

constexpr int Mach32Mode = 3;

// Of the two VESA drivers the one with 256 colours wins only by a higher resolution.
TGraphicsChoice BestOnVga(TGraphicsChoice choice)
{
    // A driver number of zero skips the probe, and a negative mode means that the probe found
    // nothing to use.
    if (const int mode = Vesa16DriverNo != 0 ? DetectVesa16Mode() : -1; mode >= 0)
        choice = {Vesa16DriverNo, mode};
    if (const int mode = Svga256DriverNo != 0 ? DetectSvga256Mode() : -1; mode >= 0) {
        // If Vesa16 was chosen in mode 0, Svga256 needs mode 4 or higher to replace it, and in
        // mode 1 it needs mode 5. From mode 2 on Vesa16 stays. Without Vesa16 any mode found is
        // taken.
        if (choice.Driver != Vesa16DriverNo || (choice.Mode <= 1 && mode > choice.Mode + 3))
            choice = {Svga256DriverNo, mode};
    }
    // Tested last, so this adapter overrides both VESA choices.
    if (Mach32DriverNo != 0 && IsMach32())
        choice = {Mach32DriverNo, Mach32Mode};
    return choice;
}

void StartGraphics(int mode)
{
    InitGraphics(Config.GDriver, mode);
    // The code is kept in a variable because graphics must be closed before the message can go to
    // the text console.
    if (const int error = graphics::GraphResult(); error != graphics::grOk) {
        CloseGraphics();
        Output.WriteLine("Graphics error:");
        Output.WriteLine(graphics::GraphErrorMsg(error));
        Output.WriteLine("Program aborted...");
        dos::Halt(1);
    }
}

} // namespace

void RegisterGraphicsDrivers()
{
    RegisterEgaVgaDriver();
    RegisterHercMonoDriver();
    InstallVesa16Driver();
    InstallMach32Driver();
    InstallSvga256Driver();
    RegisterSmallFont();
}

TGraphicsChoice DetectGraphicsHardware()
{
    TGraphicsChoice choice{};
    graphics::DetectGraph(choice.Driver, choice.Mode);
    if (graphics::GraphResult() != graphics::grOk)
        FatalError("Unable to detect any graphics hardware.");
    return choice.Driver == graphics::Vga ? BestOnVga(choice) : choice;
}

std::string DriverName(int driver)
{
    // The position in the table is the driver number, so 9 gives VGA. Numbers outside it are
    // compared with the installed drivers.
    constexpr const char* BuiltIn[] = {"",        "CGA",      "MCGA",   "EGA", "EGA64", "EGAMono",
                                       "IBM8514", "Hercules", "ATT400", "VGA", "PC3270"};
    if (driver >= 0 && driver < std::ssize(BuiltIn))
        return BuiltIn[driver];
    return driver == Vesa16DriverNo    ? "VESA16"
           : driver == Mach32DriverNo  ? "MACH32"
           : driver == Svga256DriverNo ? "SVGA256"
                                       : "driver " + IntToStr(driver);
}

void SetGraphicsMode(int mode)
{
    // Only a change of mode is checked against the range here; a bad mode at the start shows up as
    // an error in StartGraphics.
    if (!IsGraphicsMode())
        StartGraphics(mode);
    else if (mode >= 0 && mode <= graphics::GetMaxMode())
        ChangeGraphicsMode(mode);
    else
        FatalError("Invalid graphics mode");
    // The size depends on the new mode, so it is chosen last. A screen 1024 pixels wide has 1023
    // as its highest column and gets size 1.
    Screen().SetTextStyle(graphics::Font::Default, GetMaxX() >= 1024 ? 2 : 1);
}

} // namespace somniva
