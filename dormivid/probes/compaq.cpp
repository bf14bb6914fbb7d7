/*
 * Recognises a card by graphics register 45h, which needs 05h in register 0Fh, and finds the
 * chipset from a version register or a PCI board.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsCompaq(Card& card)
{
    return card.OpensWithKey({.Port = GraphicsPort,
                              .Lock = 0x0F,
                              .Closed = {0x00},
                              .Open = {0x05},
                              .Register = 0x45,
                              .Bits = 0xFF});
}

int ChipsetByVersion(Card& card)
{
    // The low three bits are dropped, so 70h to 77h all become 0Eh. For those, bit 2 of register
    // 56h decides.
    const int version = card.ReadIndexed(GraphicsPort, 0x0C) >> 3;
    if (version == 0x0E)
        return card.ReadIndexed(GraphicsPort, 0x56) & 0x04 ? 3 : 2;
    return ChipsetFor(version, {{5, 1}, {6, 2}}, 0);
}

int CompaqChipset(Card& card)
{
    const int chipset = ChipsetByVersion(card);
    return card.FindBoard(0x0E11, 0x3032) ? 3 : chipset;
}

} // namespace

bool ProbeCompaq(Card& card)
{
    return card.Identify(SuperVGAFamily::Compaq, IsCompaq, CompaqChipset);
}

} // namespace dormivid
