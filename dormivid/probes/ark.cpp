/*
 * Recognises a card by a locked sequencer register and takes its chipset from CRT register 50h,
 * unless a PCI board settles it.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsArk(Card& card)
{
    // Closed, the five low bits must not all be writable; open, the lower four are enough.
    return card.OpensWithKey({.Port = SequencerPort,
                              .Lock = 0x1D,
                              .Closed = {0x00},
                              .Open = {0x01},
                              .Register = 0x15,
                              .Bits = 0x1F,
                              .BitsWhenOpen = 0x0F});
}

int ArkChipset(Card& card)
{
    // The low three bits are dropped, so 93h becomes 90h and gives chipset 1.
    const int chipset =
        ChipsetFor(card.ReadIndexed(CrtPort, 0x50) & 0xF8, {{0x88, 0}, {0x90, 1}}, 2);
    return card.FindBoard(0xEDD8, 0xA091) ? 1 : chipset;
}

} // namespace

bool ProbeARK(Card& card)
{
    return card.Identify(SuperVGAFamily::ARK, IsArk, ArkChipset);
}

} // namespace dormivid
