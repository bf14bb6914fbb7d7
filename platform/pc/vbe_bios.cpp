#include "platform/pc/vbe_bios.h"

#include <algorithm>
#include <array>

namespace pc {
namespace {

constexpr struct {
    Word Number;
    int Width, Height;
} AllModes[] = {
    {0x100, 640, 400},  {0x101, 640, 480},  {0x102, 800, 600},   {0x103, 800, 600},
    {0x104, 1024, 768}, {0x105, 1024, 768}, {0x106, 1280, 1024}, {0x107, 1280, 1024},
};

constexpr Word Version = 0x0102;
constexpr int VersionOffset = 0x04;
// The text and the list lie in the block's reserved part.
constexpr int OemTextPlace = 0x20, ModeListPlace = 0x40;

} // namespace

VbeBios::VbeBios(Machine& owner) : machine(owner)
{
    for (const auto& mode : AllModes)
        Modes.push_back(mode.Number);
    machine.AddService(VideoServices, [this](Registers& registers) { return Serve(registers); });
}

void VbeBios::DropModesLargerThan(int width, int height)
{
    for (const auto& mode : AllModes) {
        if (mode.Width > width || mode.Height > height)
            std::erase(Modes, mode.Number);
    }
}

bool VbeBios::Serve(Registers& registers)
{
    if (registers.AX == vbe::GetInfo)
        WriteInfo({registers.ES, registers.DI});
    else if (registers.AX == vbe::GetMode)
        registers.BX = machine.ReadByte(VideoModeAddress);
    else
        return false;
    registers.AX = vbe::Success;
    return true;
}

void VbeBios::WriteInfo(FarPtr block)
{
    machine.Write(block, std::array<Byte, vbe::InfoSize>{});
    machine.WriteText(block, "VESA");
    machine.WriteWord(block + VersionOffset, Version);
    machine.WritePointer(block + vbe::OemTextOffset, block + OemTextPlace);
    machine.WritePointer(block + vbe::ModeListOffset, block + ModeListPlace);
    machine.WriteWord(block + vbe::MemoryOffset, MemoryBlocks);
    machine.WriteText(block + OemTextPlace, "Modelled adapter");
    FarPtr entry = block + ModeListPlace;
    for (const Word mode : Modes) {
        machine.WriteWord(entry, mode);
        entry = entry + 2;
    }
    machine.WriteWord(entry, vbe::EndOfModes);
}

} // namespace pc
