/*
 * Starts the support units from one table. InitSupportUnits installs the input devices, then walks
 * the rows from top to bottom, running each row's start function and registering its version. The
 * order of the rows is therefore the order of starting, and a later unit can replace what an
 * earlier one set, as the screen unit does with the error handler.
 */
#include "somniva/support/support_units.h"

#include "platform/dos/program.h"
#include "somniva/support/console/text_screen.h"
#include "somniva/support/input/events.h"
#include "somniva/support/input/ext_keyboard.h"
#include "somniva/support/input/mouse.h"
#include "somniva/support/program_error.h"
#include "somniva/support/screen/graphics_drivers.h"
#include "somniva/support/screen/graphics_mode.h"
#include "somniva/support/screen/save_under.h"
#include "somniva/support/settings/site_settings.h"
#include "somniva/support/unit_version.h"

namespace somniva {
namespace {

void InitRoot()
{
    // Put on the exit chain before the first version is registered.
    dos::AddExitProc(FreeUnitVersions);
    ProgramErrorProc = DefaultProgramError;
}

void InitScreen()
{
    // Takes over from the handler that InitRoot set, which serves until this row is reached.
    ProgramErrorProc = ShowProgramError;
    InitTextScreen();
    InitGraphicsDrivers();
}

void InitCompat()
{
    ClearPushBackQueue();
    InitSiteSettings();
}

constexpr struct {
    TUnitVersion Version;
    void (*Init)();
} Units[] = {
    {{"uWRoot", "2.1", 1996, 2, 13, 14, 0, 0, 1}, InitRoot},
    {{"uwMath", "1.4", 1996, 2, 16, 16, 30, 0, 1}, nullptr},
    {{"uwStr", "1.11", 1995, 1, 13, 16, 0, 0, 1}, nullptr},
    {{"uwScreen", "1.4", 1996, 2, 28, 10, 0, 0, 1}, InitScreen},
    {{"uwMouse", "1.3", 1996, 1, 21, 23, 0, 0, 1}, InitMouse},
    {{"uwArray", "1.3", 1996, 1, 21, 22, 40, 0, 1}, InitSaveUnder},
    {{"uTime", "1.0", 1996, 3, 1, 9, 0, 0, 0}, nullptr},
    {{"uCompat", "1.0", 1996, 3, 12, 14, 0, 0, 0}, InitCompat},
    {{"uDisk", "1.0", 1996, 2, 13, 14, 0, 0, 0}, nullptr},
    {{"uExtKeyb", "1.0", 1996, 3, 12, 11, 30, 0, 0}, InitExtKeyboard},
};

} // namespace

void InitSupportUnits()
{
    input::InstallDevices();
    for (const auto& unit : Units) {
        if (unit.Init)
            unit.Init();
        // Units without a start function are registered too.
        RegisterUnitVersion(unit.Version);
    }
}

} // namespace somniva
