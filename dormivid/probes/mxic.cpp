/*
 * Recognises a card by sequencer register C5h, which is writable only with 87h in register A7h,
 * and tells two chipsets apart.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsMxic(Card& card)
{
    return card.OpensWithKey({.Port = SequencerPort,
                              .Lock = 0xA7,
                              .Closed = {0x00},
                              .Open = {0x87},
                              .Register = 0xC5,
                              .Bits = 0xFF});
}

int MxicChipset(Card& card)
{
    // Bit 0 set means chipset 0, and clear means 1.
    return card.ReadIndexed(SequencerPort, 0x26) & 0x01 ? 0 : 1;
}

} // namespace

bool ProbeMXIC(Card& card)
{
    return card.Identify(SuperVGAFamily::MXIC, IsMxic, MxicChipset);
}

} // namespace dormivid
