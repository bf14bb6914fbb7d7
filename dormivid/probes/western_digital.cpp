/*
 * Recognizes a Western Digital card by a register that obeys a lock, then narrows the chipset by
 * testing which extended registers take writes. The first test that fails settles the group, and
 * the locks are opened between the tests, so their order counts.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsWesternDigital(Card& card)
{
    return card.OpensWithKey({.Port = GraphicsPort,
                              .Lock = 0x0F,
                              .Closed = {0x00, 0x17},
                              .Open = {0x05},
                              .Register = 0x09,
                              .Bits = 0x7F});
}

int FlatPanelChipset(Card& card)
{
    int chipset = 4;
    if (card.TestIndexedBits(CrtPort, 0x31, 0x68))
        chipset = 6;
    else if (card.TestIndexedBits(CrtPort, 0x31, 0x90))
        chipset = 5;
    // This value must be in place before register 0x32 is read. If bit 5 is set there, register
    // 0x34 ends at zero instead.
    card.WriteIndexed(CrtPort, 0x34, 0xA6);
    if (card.ReadIndexed(CrtPort, 0x32) & 0x20)
        card.WriteIndexed(CrtPort, 0x34, 0x00);
    return chipset;
}

// The later chips hold the last two digits of their name as characters.
int ChipsetByName(Card& card)
{
    card.WriteIndexed(CrtPort, 0x34, 0x00);
    card.WriteIndexed(CrtPort, 0x35, 0x00);
    const Word digits =
        pc::MakeWord(card.ReadIndexed(CrtPort, 0x36), card.ReadIndexed(CrtPort, 0x37));
    // The characters 3 and 1 are 0x33 and 0x31, so 0x3331 gives chipset 10. Digits that are not
    // listed count as 30, chipset 9.
    return ChipsetFor(digits, {{0x3234, 7}, {0x3236, 8}, {0x3330, 9}, {0x3331, 10}, {0x3333, 11}},
                      9);
}

int WesternDigitalChipset(Card& card)
{
    const Byte crtLock = card.ReadIndexed(CrtPort, 0x29);
    card.ModifyIndexed(CrtPort, 0x29, 0x8F, 0x85);
    if (!card.TestIndexedBits(CrtPort, 0x2B, 0xFF)) {
        // Only this early exit restores the CRT lock; the paths below leave it open.
        card.WriteIndexed(CrtPort, 0x29, crtLock);
        return 0;
    }
    // Opens the extended sequencer registers that the tests below write to.
    card.WriteIndexed(SequencerPort, 0x06, 0x48);
    if (!card.TestIndexedBits(SequencerPort, 0x07, 0xF0))
        return 1;
    if (!card.TestIndexedBits(SequencerPort, 0x10, 0xFF))
        return FlatPanelChipset(card);
    if (!card.TestIndexedBits(SequencerPort, 0x14, 0x0F))
        return card.TestIndexedBits(SequencerPort, 0x10, 0x04) ? 3 : 2;
    return ChipsetByName(card);
}

} // namespace

bool ProbeWesternDigital(Card& card)
{
    return card.Identify(SuperVGAFamily::WesternDigital, IsWesternDigital, WesternDigitalChipset);
}

} // namespace dormivid
