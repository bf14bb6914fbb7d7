/*
 * Recognizes a RealTek card by bits that can be written in one CRT controller register and two
 * ports; 0x80 in register 0x1A gives chipset 2.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsRealTek(Card& card)
{
    return card.TestIndexedBits(CrtPort, 0x1F, 0x03) && card.TestPortBits(0x3D6, 0x0F) &&
           card.TestPortBits(0x3D7, 0x0F);
}

int RealTekChipset(Card& card)
{
    return ChipsetFor(card.ReadIndexed(CrtPort, 0x1A) >> 6, {{1, 1}, {2, 2}}, 0);
}

} // namespace

bool ProbeRealTek(Card& card)
{
    return card.Identify(SuperVGAFamily::RealTek, IsRealTek, RealTekChipset);
}

} // namespace dormivid
