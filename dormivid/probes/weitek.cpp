// Weitek's chips and Sierra's, whose lock opens only after its value was written back twice.
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

constexpr Byte LockRegister = 0x11;
constexpr Byte WeitekLock = 0x60, SierraLock = 0x20;

// The answer is the value from before.
Byte ChangeLock(Card& card, Byte mask, Byte value)
{
    constexpr Word DataPort = SequencerPort + 1;
    const Byte old = card.ReadIndexed(SequencerPort, LockRegister);
    // Reading the lock register left it selected, so these writes reach it through the data port.
    // Another sequencer access in between would send them elsewhere.
    card.OutPortByte(DataPort, old);
    card.OutPortByte(DataPort, old);
    card.ModifyPort(DataPort, mask, value);
    return old;
}

bool IsWeitek(Card& card)
{
    // This first answer is the value from before the probe, the one to restore on failure. The
    // second call's answer is already changed and is dropped.
    const Byte old = ChangeLock(card, WeitekLock, WeitekLock);
    if (!card.TestIndexedBits(SequencerPort, 0x12, 0xFF)) {
        ChangeLock(card, WeitekLock, 0);
        if (card.TestIndexedBits(SequencerPort, 0x12, 0xFF) && card.TestPortBits(0x3CD, 0xFF))
            return true;
    }
    card.WriteIndexed(SequencerPort, LockRegister, old);
    return false;
}

int WeitekChipset(Card& card)
{
    constexpr int P9100 = 3;
    int chipset = ChipsetFor(card.ReadIndexed(SequencerPort, 0x07) >> 5, {{1, 1}, {2, 2}}, 0);
    // A high nibble of 5 overrides the number from register 0x07, and a board found on the bus
    // overrides both.
    if (card.ReadIndexed(SequencerPort, 0x10) >> 4 == 5)
        chipset = P9100;
    return card.FindBoard(0x100E, 0x9100) ? P9100 : chipset;
}

bool IsSierra(Card& card)
{
    const Byte old = card.ReadIndexed(SequencerPort, LockRegister);
    // Setting the lock bit takes a plain write; only clearing it goes through ChangeLock.
    card.SetIndexedBits(SequencerPort, LockRegister, SierraLock);
    if (!card.TestIndexedBits(SequencerPort, 0x15, 0xFF)) {
        ChangeLock(card, SierraLock, 0);
        if (card.TestIndexedBits(SequencerPort, 0x15, 0xFF)) {
            // The lock can close at once, as the chipset is fixed and needs no further register.
            card.SetIndexedBits(SequencerPort, LockRegister, SierraLock);
            return true;
        }
    }
    card.WriteIndexed(SequencerPort, LockRegister, old);
    return false;
}

} // namespace

bool ProbeWeitek(Card& card)
{
    if (!card.Identify(SuperVGAFamily::Weitek, IsWeitek, WeitekChipset))
        return false;
    // IsWeitek leaves the lock open on a match, so it is closed here, once the chipset is known.
    ChangeLock(card, WeitekLock, WeitekLock);
    return true;
}

bool ProbeSierra(Card& card)
{
    return card.Identify(SuperVGAFamily::Sierra, IsSierra, Always(0));
}

} // namespace dormivid
