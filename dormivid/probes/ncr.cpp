/*
 * Recognises a card by a sequencer lock and finds the chipset from the version in register 08h.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsNcr(Card& card)
{
    // The lock's own bits 0 and 2 must be writable before bit 0 is tried as the key.
    return card.TestIndexedBits(SequencerPort, 0x05, 0x05) &&
           card.OpensWithKey({.Port = SequencerPort,
                              .Lock = 0x05,
                              .Closed = {0x00},
                              .Open = {0x01, 0x01},
                              .Register = 0x18,
                              .Bits = 0xFF});
}

int NcrChipset(Card& card)
{
    const Byte version = card.ReadIndexed(SequencerPort, 0x08);
    // The low digit matters only for version 2: 27h gives 2, and 28h gives 3.
    return ChipsetFor(version >> 4, {{0, 1}, {1, 0}, {2, (version & 0x0F) >= 8 ? 3 : 2}}, 4);
}

} // namespace

bool ProbeNCR(Card& card)
{
    return card.Identify(SuperVGAFamily::NCR, IsNcr, NcrChipset);
}

} // namespace dormivid
