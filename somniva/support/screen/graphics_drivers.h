// Registers the graphics drivers and the stroked font, and finds out what the adapter offers.
// A registration that fails is fatal.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace somniva {

// 0 until the driver is installed.
extern int Vesa16DriverNo;
extern int Mach32DriverNo;
extern int Svga256DriverNo;

// Gives the machine its VESA BIOS; no driver is registered yet.
void InitGraphicsDrivers();

void RegisterEgaVgaDriver();
void RegisterHercMonoDriver();
void InstallVesa16Driver();
void InstallMach32Driver();
void InstallSvga256Driver();
void RegisterSmallFont();

struct TVbeInfo {
    std::vector<std::uint16_t> Modes;
    int MemoryBlocks = 0; // of 64 KB
};

// Empty without a VESA BIOS.
std::optional<TVbeInfo> GetVbeInfo();

// The driver's best mode, or graphics::grError.
int DetectVesa16Mode();
int DetectSvga256Mode();
bool IsMach32();

} // namespace somniva
