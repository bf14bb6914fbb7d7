// The video card under examination: the hardware, what is known of the card so far, and the tests
// that the probes share.
#pragma once

#include "dormivid/chip_power_method.h"
#include "dormivid/families.h"
#include "dormivid/hardware.h"
#include "platform/pc/vbe_bios.h"

#include <initializer_list>
#include <string_view>

namespace dormivid {

// A register that a lock register of the same controller protects.
struct LockTest {
    struct Setting {
        Byte Value;
        Byte Mask = 0xFF;
    };
    Word Port;
    Byte Lock;
    Setting Closed, Open;
    Byte Register, Bits;
    Byte BitsWhenOpen = Bits;
};

struct ChipsetCode {
    int Code, Chipset;
};

struct PciChipset {
    Word Vendor, Device;
    int Chipset;
};

// The chipset that goes with a code read from the card.
int ChipsetFor(int code, std::initializer_list<ChipsetCode> known, int otherwise);

class Card : public Hardware {
public:
    Card(const Hardware& hardware, SuperVGAChip forced) : Hardware(hardware), Chip(forced) {}

    // What every probe does: a forced family is not tested for, a forced chipset not looked up.
    bool Identify(SuperVGAFamily family, auto isPresent, auto findChipset)
    {
        if (Chip.Family != family && !isPresent(*this))
            return false;
        Chip.Family = family;
        if (Chip.Chipset == UnknownChipset)
            Chip.Chipset = findChipset(*this);
        return true;
    }

    // True when the register is writable with the lock open and not with it closed. The lock then
    // stays open; otherwise it gets its value back.
    bool OpensWithKey(const LockTest& test) const;

    Word VideoBiosSegment();
    Byte RomByte(Word offset) { return ReadRealByte({VideoBiosSegment(), offset}); }
    Word RomWord(Word offset) { return ReadRealWord({VideoBiosSegment(), offset}); }
    bool RomHolds(Word offset, std::string_view text);
    pc::Registers CallVideoBios(const pc::Registers& registers) const;

    // Notes the port base of a board that is found.
    bool FindBoard(Word vendor, Word device);
    // The chipset of the first of these boards that is found.
    std::optional<int> PciChipsetOf(std::initializer_list<PciChipset> boards);
    Word PortBase() const { return portBase; }

    SuperVGAChip Chip;

private:
    Word portBase = NoPortBase;
    std::optional<Word> biosSegment;
};

// For the families in which the probe tells no chipsets apart.
constexpr auto Always(int chipset)
{
    return [chipset](Card&) { return chipset; };
}

} // namespace dormivid
