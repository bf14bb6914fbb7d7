/*
 * Recognises a card whose graphics register 0Ch becomes writable only once 20h is in register 0Fh,
 * then tells two chipsets apart by register 0Fh.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsAhead(Card& card)
{
    const Byte tested = card.ReadIndexed(GraphicsPort, 0x0C);
    if (card.OpensWithKey({.Port = GraphicsPort,
                           .Lock = 0x0F,
                           .Closed = {0x00},
                           .Open = {0x20},
                           .Register = 0x0C,
                           .Bits = 0xFB}))
        return true;
    // Comes after OpensWithKey has put the lock's old value back.
    card.WriteIndexed(GraphicsPort, 0x0C, tested);
    return false;
}

int AheadChipset(Card& card)
{
    // Only the low digit counts: 20h gives chipset 0, and 21h gives 1.
    return (card.ReadIndexed(GraphicsPort, 0x0F) & 0x0F) == 0 ? 0 : 1;
}

} // namespace

bool ProbeAhead(Card& card)
{
    return card.Identify(SuperVGAFamily::Ahead, IsAhead, AheadChipset);
}

} // namespace dormivid
