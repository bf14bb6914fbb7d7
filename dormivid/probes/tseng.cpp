/*
 * Recognizes a Tseng card by port 0x3CD after writing the key. TsengChipset narrows the choice by
 * write tests and reads an id only when both pass: a high nibble of 3 gives chipset 6.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsTseng(Card& card)
{
    // The extensions' key, which stays set.
    card.OutPortByte(0x3BF, 0x03);
    card.OutPortByte(0x3D8, 0xA0);
    return card.TestPortBits(0x3CD, 0x3F);
}

int TsengChipset(Card& card)
{
    if (!card.TestIndexedBits(CrtPort, 0x33, 0x0F))
        return 0;
    if (!card.TestPortBits(0x3CB, 0x33))
        return 1;
    return ChipsetFor(card.ReadIndexed(0x217A, 0xEC) >> 4,
                      {{0, 4}, {1, 5}, {2, 8}, {3, 6}, {5, 9}, {6, 11}, {7, 10}, {11, 7}}, 12);
}

} // namespace

bool ProbeTseng(Card& card)
{
    return card.Identify(SuperVGAFamily::Tseng, IsTseng, TsengChipset);
}

} // namespace dormivid
