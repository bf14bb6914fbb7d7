// A video card as data: what it has beyond a plain VGA.
#pragma once

#include "platform/pc/video/vga_ports.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace pc {

// A plain port, or a register behind an index port and the data port that follows it.
struct RegisterAddress {
    Word Port = 0;
    std::optional<Byte> Index;
    auto operator<=>(const RegisterAddress&) const = default;
};

// Sequencer, graphics controller and CRT controller.
constexpr RegisterAddress SR(Byte index)
{
    return {SequencerPort, index};
}

constexpr RegisterAddress GR(Byte index)
{
    return {GraphicsPort, index};
}

constexpr RegisterAddress CR(Byte index)
{
    return {CrtPort, index};
}

constexpr RegisterAddress Port(Word port)
{
    return {port, std::nullopt};
}

// Fits while the masked bits of another register hold the value.
struct RegisterKey {
    RegisterAddress Address;
    Byte Mask, Value;
};

// A register that does not keep what is written, only whether that was its password.
struct PasswordLatch {
    Byte Password, Open, Closed;
};

struct RegisterModel {
    RegisterAddress Address;
    Byte Start = 0;
    Byte Writable = 0xFF;
    std::vector<RegisterKey> Keys; // writes are ignored unless all fit
    bool HiddenWhileLocked = false;
    Byte InvertedOnWrite = 0;
    // Bits that can be cleared only after the register's value was written back to it twice.
    Byte Guarded = 0;
    std::optional<PasswordLatch> Latch;
};

// Each sync signal stops while all of its bits are set in the register.
struct PowerField {
    RegisterAddress Address;
    Byte StopsHorizontal, StopsVertical;
};

struct RomText {
    Word Offset;
    std::string_view Bytes;
};

// What the card's BIOS answers to one value of AX; the other registers stay as they are.
struct BiosAnswer {
    Word Function;
    std::optional<Word> AX, BX, DX, SI, DI;
};

struct PciBoard {
    Word Vendor, Device;
    int Mechanism = 1; // the one way in which the board's computer reaches it: 1 or 2
    Byte Bus = 0, Slot = 2;
    Dword MemoryBase = 0xF0000000, PortBase = 0; // configuration registers 10h and 14h
};

struct CardModel {
    std::string_view Name;
    std::vector<RegisterModel> Registers;
    std::optional<PowerField> Power;
    std::vector<RomText> Rom;
    std::vector<BiosAnswer> Bios;
    std::optional<PciBoard> Pci;
    Word RomSegment = 0xC000;
    Byte DisplayCode = 8; // a VGA with a colour monitor
};

// Has a power field for Standby, Suspend and Off.
inline constexpr std::string_view DefaultCardName = "s3-trio64";

std::span<const CardModel> CardModels();
// Ignores case; null for an unknown name.
const CardModel* FindCardModel(std::string_view name);

} // namespace pc
