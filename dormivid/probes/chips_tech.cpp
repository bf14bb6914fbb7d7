/*
 * Recognises a card by its answer to a video BIOS call or by its set-up identification. The
 * chipset comes from the version in extension register 00h, unless a PCI board settles it.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

constexpr Word SetUpPort = 0x46E8, ExtensionPort = 0x3D6;

// The answer is the identification that the chip shows in set-up mode.
Byte EnableExtensions(Card& card)
{
    // The identification must be read between the two writes to the set-up port, since the second
    // one ends set-up mode.
    card.OutPortByte(SetUpPort, 0x1E);
    card.OutPortByte(0x103, 0x80);
    const Byte identification = card.InPortByte(0x104);
    card.OutPortByte(SetUpPort, 0x0E);
    return identification;
}

bool IsChipsTech(Card& card)
{
    // The ports are touched only when the BIOS call does not answer 5Fh.
    return card.CallVideoBios({.AX = 0x5F00}).AL() == 0x5F || EnableExtensions(card) == 0xA5;
}

int ChipsetByVersion(Card& card)
{
    constexpr int Unlisted = 15;
    const Byte version = card.ReadIndexed(ExtensionPort, 0x00);
    switch (version >> 4) {
    case 0xB: return version < 0xB8 ? 13 : 14;
    case 0xC: return 10;
    case 0xD: return version < 0xD8 ? 11 : 12;
    case 0xA:
    case 0xE:
    case 0xF:
        // The version is read again after the extensions are enabled, and only a high digit of 1
        // is then accepted.
        EnableExtensions(card);
        return card.ReadIndexed(ExtensionPort, 0x00) >> 4 == 1 ? 1 : Unlisted;
    }
    // The switch has dealt with Ah to Fh, so ten entries are enough. Version 52h, for example,
    // gives chipset 3.
    constexpr int ByHighDigit[] = {0, 1, 2, 5, 6, 3, 4, 8, 9, 7};
    return ByHighDigit[version >> 4];
}

int ChipsTechChipset(Card& card)
{
    const int chipset = ChipsetByVersion(card);
    return card.PciChipsetOf({{0x102C, 0x00D8, 12}, {0x102C, 0x00B8, 14}}).value_or(chipset);
}

} // namespace

bool ProbeChipsTech(Card& card)
{
    return card.Identify(SuperVGAFamily::ChipsTech, IsChipsTech, ChipsTechChipset);
}

} // namespace dormivid
