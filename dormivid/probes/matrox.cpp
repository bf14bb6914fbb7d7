/*
 * Recognises a card by a BIOS text and, only if that matches, by four writable register bits.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsMatrox(Card& card)
{
    return card.RomHolds(0x78, "_VB") && card.TestIndexedBits(0x3DE, 0x09, 0x0F);
}

} // namespace

bool ProbeMatrox(Card& card)
{
    return card.Identify(SuperVGAFamily::Matrox, IsMatrox, Always(0));
}

} // namespace dormivid
