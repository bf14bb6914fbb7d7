/*
 * Recognises a card by two texts in its video BIOS, then finds the chipset from a ROM byte, a port
 * or the PCI boards.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsAti(Card& card)
{
    return card.RomHolds(0x40, "31") && card.RomHolds(0x31, "761295520");
}

int ChipsetByRom(Card& card)
{
    const Byte code = card.RomByte(0x43);
    // These two codes leave the choice to the port's low ten bits, where 177h gives 8.
    if (code == 'a' || code == 'c')
        return ChipsetFor(card.InPortWord(0xFAEE) & 0x03FF, {{0x2F7, 7}, {0x177, 8}, {0x017, 9}},
                          6);
    return ChipsetFor(code, {{'1', 0}, {'2', 1}, {'3', 2}, {'4', 4}, {'5', 5}, {' ', 10}}, 4);
}

int AtiChipset(Card& card)
{
    const int chipset = ChipsetByRom(card);
    // A PCI board that is found outweighs the ROM's answer.
    return card.PciChipsetOf({{0x1002, 0x4158, 9}, {0x1002, 0x4758, 10}}).value_or(chipset);
}

} // namespace

bool ProbeATI(Card& card)
{
    return card.Identify(SuperVGAFamily::ATI, IsAti, AtiChipset);
}

} // namespace dormivid
