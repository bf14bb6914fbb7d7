// The VESA BIOS Extensions' information calls on interrupt 10h, 4F00h and 4F03h. Every other call
// goes on to the previous handler.
#pragma once

#include "platform/pc/machine.h"

namespace pc {

inline constexpr Byte VideoServices = 0x10;

namespace vbe {
inline constexpr Word GetInfo = 0x4F00, GetMode = 0x4F03, Success = 0x004F, Failed = 0x014F;

// The information block.
inline constexpr int InfoSize = 256, OemTextOffset = 0x06, ModeListOffset = 0x0E,
                     MemoryOffset = 0x12;
inline constexpr Word EndOfModes = 0xFFFF;
} // namespace vbe

class VbeBios {
public:
    // Use machine.Device<VbeBios>(). All modes up to 1280 x 1024 are offered at first.
    explicit VbeBios(Machine& owner);

    void DropModesLargerThan(int width, int height);

    std::vector<Word> Modes;
    Word MemoryBlocks = 32; // of 64 KB

private:
    bool Serve(Registers& registers);
    void WriteInfo(FarPtr block);

    Machine& machine;
};

} // namespace pc
