/*
 * Recognizes a UMC card by sequencer register 0x06, which must refuse writes after 0x03 goes to
 * the lock port and take them after 0xAC. Without a match the port gets its old byte back.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsUmc(Card& card)
{
    constexpr Word LockPort = 0x3BF;
    const auto isWritable = [&card](Byte lock) {
        card.OutPortByte(LockPort, lock);
        return card.TestIndexedBits(SequencerPort, 0x06, 0xFF);
    };
    const Byte kept = card.InPortByte(LockPort);
    if (!isWritable(0x03) && isWritable(0xAC))
        return true;
    card.OutPortByte(LockPort, kept);
    return false;
}

int UmcChipset(Card& card)
{
    return card.TestIndexedBits(CrtPort, 0x35, 0x0F) ? 1 : 0;
}

} // namespace

bool ProbeUMC(Card& card)
{
    return card.Identify(SuperVGAFamily::UMC, IsUmc, UmcChipset);
}

} // namespace dormivid
