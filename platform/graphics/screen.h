// The graphics screen: its drivers, their modes, and the canvas of the mode in force.
#pragma once

#include "platform/graphics/canvas.h"

#include <string>
#include <string_view>

namespace graphics {

// Always the same object. Outside graphics mode it has no pixels, so drawing is harmless.
Canvas& Screen();

inline int GetMaxX()
{
    return Screen().GetMaxX();
}

inline int GetMaxY()
{
    return Screen().GetMaxY();
}

// The numbers of the built-in drivers that can be registered. User drivers follow from 11.
enum : int { Detect = 0, Ega = 3, Ega64 = 4, HercMono = 7, Vga = 9, FirstUserDriver = 11 };

enum : int {
    grOk = 0,
    grNoInitGraph = -1,
    grNotDetected = -2,
    grFileNotFound = -3,
    grInvalidDriver = -4,
    grFontNotFound = -8,
    grInvalidMode = -10,
    grError = -11,
};

// The error of the last call below that failed; reading it resets it.
int GraphResult();
std::string GraphErrorMsg(int error);

// These three answer a negative error on failure. The drivers are "EGAVGA", "HERC", "VESA16",
// "MACH32" and "SVGA256"; the last three are installed first, which gives them their numbers.
int InstallUserDriver(std::string_view name);
int RegisterDriver(std::string_view name);
int RegisterFont(std::string_view name);

// The best built-in driver and mode for the adapter.
void DetectGraph(int& driver, int& mode);
// `driver` may be Detect. On failure it becomes the error.
void InitGraph(int& driver, int& mode);
void CloseGraph();

// Clears the screen and resets all settings.
void SetGraphMode(int mode);
int GetGraphMode();
int GetMaxMode();
std::string GetModeName(int mode);
std::string GetDriverName();

// Closes graphics and forgets what was installed and registered.
void ResetDrivers();

} // namespace graphics
