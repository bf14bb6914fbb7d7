/*
 * Picks a driver and a mode from constant tables and rebuilds the one shared canvas at that mode's
 * size. Drivers without a fixed number are installed first; then a driver is registered by name,
 * and InitGraph looks it up by number, checks the mode and lets SetGraphMode replace the canvas.
 * These steps meet in one state object, whose driver pointers lead into the constant table and so
 * stay valid. It also keeps the latest failure until GraphResult reads it or InitGraph succeeds.
 */
#include "platform/graphics/screen.h"

#include <set>
#include <span>
#include <utility>

namespace graphics {
namespace {

struct Mode {
    int Width, Height, Colors;
    std::string_view Kind;
};

// An EGA has the first two of these.
constexpr Mode EgaVgaModes[] = {
    {640, 200, 16, "EGA"}, {640, 350, 16, "EGA"}, {640, 480, 16, "VGA"}};
constexpr Mode HercModes[] = {{720, 348, 2, "HERCULES"}};
constexpr Mode Vesa16Modes[] = {
    {800, 600, 16, "VESA"}, {1024, 768, 16, "VESA"}, {1280, 1024, 16, "VESA"}};
constexpr Mode Mach32Modes[] = {{640, 480, 256, "MACH32"},
                                {800, 600, 256, "MACH32"},
                                {1024, 768, 256, "MACH32"},
                                {1280, 1024, 256, "MACH32"}};
constexpr Mode Svga256Modes[] = {
    {320, 200, 256, "VGA"},    {640, 400, 256, "SVGA"},  {640, 480, 256, "SVGA"},
    {800, 600, 256, "SVGA"},   {1024, 768, 256, "SVGA"}, {640, 350, 256, "SVGA"},
    {1280, 1024, 256, "SVGA"},
};
constexpr int VgaHi = 2;

// A mode number is an index into Modes. Mode 2 is therefore 640 x 480 for driver 9, but out of
// range for driver 3, whose span holds only modes 0 and 1.
struct Driver {
    std::string_view Name;
    std::span<const Mode> Modes;
    int Number = 0; // a user driver gets its number when it is installed
};

// Registration goes by name, so registering "EGAVGA" once opens its three numbers. A search by
// name stops at the first entry, the one numbered Vga.
constexpr Driver Drivers[] = {
    {"EGAVGA", EgaVgaModes, Vga},
    {"EGAVGA", std::span(EgaVgaModes).first(2), Ega},
    {"EGAVGA", std::span(EgaVgaModes).first(2), Ega64},
    {"HERC", HercModes, HercMono},
    {"VESA16", Vesa16Modes},
    {"MACH32", Mach32Modes},
    {"SVGA256", Svga256Modes},
};

constexpr std::string_view StrokedFontName = "LITT";

constexpr std::pair<int, std::string_view> ErrorTexts[] = {
    {grOk, "No error"},
    {grNoInitGraph, "Graphics not started"},
    {grNotDetected, "No graphics hardware found"},
    {grFileNotFound, "Graphics driver not found"},
    {grInvalidDriver, "Invalid graphics driver"},
    {grFontNotFound, "Font not found"},
    {grInvalidMode, "The graphics driver has no such mode"},
};

struct State {
    std::vector<const Driver*> UserDrivers;
    std::set<std::string_view> Registered;
    const Driver* Current = nullptr;
    int Mode = 0;
    int Result = grOk;
} state;

Canvas screen;

int Fail(int error)
{
    return state.Result = error;
}

const Driver* DriverNamed(std::string_view name)
{
    const auto found = std::ranges::find(Drivers, name, &Driver::Name);
    return found == std::end(Drivers) ? nullptr : found;
}

const Driver* DriverNumbered(int number)
{
    if (number >= FirstUserDriver) {
        // The driver installed first has number 11 and index 0, the next one 12 and index 1.
        const std::size_t index = number - FirstUserDriver;
        return index < state.UserDrivers.size() ? state.UserDrivers[index] : nullptr;
    }
    // Drivers without a fixed number hold 0 here, the value of Detect, so a search for 0 would
    // find "VESA16". InitGraph replaces Detect before it asks.
    const auto found = std::ranges::find(Drivers, number, &Driver::Number);
    return found == std::end(Drivers) ? nullptr : found;
}

bool HasMode(const Driver* driver, int mode)
{
    return driver && mode >= 0 && mode < std::ssize(driver->Modes);
}

} // namespace

Canvas& Screen()
{
    return screen;
}

int GraphResult()
{
    return std::exchange(state.Result, grOk);
}

std::string GraphErrorMsg(int error)
{
    for (const auto& [code, text] : ErrorTexts) {
        if (code == error)
            return std::string(text);
    }
    return "Graphics error";
}

int InstallUserDriver(std::string_view name)
{
    const Driver* driver = DriverNamed(name);
    if (!driver)
        return Fail(grError);
    // Installing a name twice gives it two numbers that lead to the same table entry.
    state.UserDrivers.push_back(driver);
    return FirstUserDriver + static_cast<int>(state.UserDrivers.size()) - 1;
}

int RegisterDriver(std::string_view name)
{
    const Driver* driver = DriverNamed(name);
    // A driver without a fixed number must be installed before it can be registered.
    if (!driver || (driver->Number == 0 && std::ranges::count(state.UserDrivers, driver) == 0))
        return Fail(grInvalidDriver);
    // The set holds views, so it takes the table's own name, which lasts, and not the caller's
    // text, which may not.
    state.Registered.insert(driver->Name);
    return grOk;
}

int RegisterFont(std::string_view name)
{
    return name == StrokedFontName ? grOk : Fail(grFontNotFound);
}

void DetectGraph(int& driver, int& mode)
{
    driver = Vga;
    mode = VgaHi;
}

void InitGraph(int& driver, int& mode)
{
    // Detection overwrites the caller's mode too.
    if (driver == Detect)
        DetectGraph(driver, mode);
    const Driver* chosen = DriverNumbered(driver);
    if (!chosen || !state.Registered.contains(chosen->Name)) {
        driver = Fail(grFileNotFound);
    } else if (!HasMode(chosen, mode)) {
        driver = Fail(grInvalidMode);
    } else {
        // Current changes only after both checks, so a failed call leaves the earlier driver and
        // canvas in force.
        state.Current = chosen;
        state.Result = grOk;
        SetGraphMode(mode);
    }
}

void CloseGraph()
{
    state.Current = nullptr;
    // Assigning to the object, here and in SetGraphMode, keeps references from Screen() valid. The
    // mode number is left as it was.
    screen = {};
}

void SetGraphMode(int mode)
{
    if (!HasMode(state.Current, mode)) {
        Fail(state.Current ? grInvalidMode : grNoInitGraph);
        return;
    }
    state.Mode = mode;
    const Mode& chosen = state.Current->Modes[mode];
    screen = Canvas(chosen.Width, chosen.Height, chosen.Colors);
}

int GetGraphMode()
{
    return state.Mode;
}

int GetMaxMode()
{
    // Outside graphics mode the -1 makes a loop from 0 up to this value run zero times.
    return state.Current ? static_cast<int>(state.Current->Modes.size()) - 1 : -1;
}

std::string GetModeName(int mode)
{
    if (!HasMode(state.Current, mode))
        return {};
    const Mode& named = state.Current->Modes[mode];
    return std::to_string(named.Width) + " x " + std::to_string(named.Height) + " " +
           std::string(named.Kind);
}

std::string GetDriverName()
{
    return state.Current ? std::string(state.Current->Name) : std::string();
}

void ResetDrivers()
{
    // The canvas is not part of the state, so it has to be emptied separately.
    CloseGraph();
    state = {};
}

} // namespace graphics
