/*
 * Recognises a card by graphics register 10h, which the low three bits of register FFh lock, and
 * reports chipset 1 without a further test.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsAli(Card& card)
{
    return card.OpensWithKey({.Port = GraphicsPort,
                              .Lock = 0xFF,
                              .Closed = {0x00, 0x07},
                              .Open = {0x07, 0x07},
                              .Register = 0x10,
                              .Bits = 0x9F});
}

} // namespace

bool ProbeALi(Card& card)
{
    return card.Identify(SuperVGAFamily::ALi, IsAli, Always(1));
}

} // namespace dormivid
