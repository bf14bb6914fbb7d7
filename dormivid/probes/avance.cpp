/*
 * Recognises a card by CRT register 19h, which bit 4 of register 1Ah locks, and prefers the PCI
 * identity to register 1Ah when it looks for the chipset.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

constexpr Byte ControlRegister = 0x1A;

bool IsAvance(Card& card)
{
    // Kept here because OpensWithKey leaves the lock open when it succeeds. If the second test
    // then fails, only the write below puts the old value back.
    const Byte control = card.ReadIndexed(CrtPort, ControlRegister);
    if (card.OpensWithKey({.Port = CrtPort,
                           .Lock = ControlRegister,
                           .Closed = {0x00, 0x10},
                           .Open = {0x10, 0x10},
                           .Register = 0x19,
                           .Bits = 0xCF}) &&
        card.TestIndexedBits(CrtPort, ControlRegister, 0x3F))
        return true;
    card.WriteIndexed(CrtPort, ControlRegister, control);
    return false;
}

int AvanceChipset(Card& card)
{
    const auto board = card.PciChipsetOf({{0x4005, 0x2301, 3},
                                          {0x1005, 0x2301, 3},
                                          {0x4005, 0x2302, 4},
                                          {0x1005, 0x2302, 4},
                                          {0x4005, 0x2364, 5},
                                          {0x1005, 0x2364, 5}});
    if (board)
        return *board;
    // The top two bits decide: 80h gives 2, C0h gives 0, and 00h falls through to 6.
    return ChipsetFor(card.ReadIndexed(CrtPort, ControlRegister) >> 6, {{1, 1}, {2, 2}, {3, 0}}, 6);
}

} // namespace

bool ProbeAvance(Card& card)
{
    return card.Identify(SuperVGAFamily::Avance, IsAvance, AvanceChipset);
}

} // namespace dormivid
