// Trident's chips, and IIT's accelerators, whose VGA is a Trident 8800.
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

constexpr Byte VersionRegister = 0x0B, ModeControlRegister = 0x0E;

struct Version {
    Byte Previous; // what the register held before
    Byte ChipId;
};

// The old value has to be read first, because the write destroys it; a probe that fails puts it
// back. The write leaves the register selected, so the id can be read straight from the data port.
Version ReadVersion(Card& card)
{
    const Byte previous = card.ReadIndexed(SequencerPort, VersionRegister);
    card.WriteIndexed(SequencerPort, VersionRegister, 0x00);
    return {previous, card.InPortByte(SequencerPort + 1)};
}

// These chips invert bit 1 of what is written to their mode control register.
bool InvertsPageBit(Card& card)
{
    const Byte kept = card.ReadIndexed(SequencerPort, ModeControlRegister);
    card.WriteIndexed(SequencerPort, ModeControlRegister, 0x00);
    const bool inverts = (card.ReadIndexed(SequencerPort, ModeControlRegister) & 0x0F) == 0x02;
    // On an inverting chip this write stores the value with bit 1 wrong, and the second one puts
    // it right: to get 0x01 back, 0x03 must be written.
    card.WriteIndexed(SequencerPort, ModeControlRegister, kept);
    if (inverts)
        card.WriteIndexed(SequencerPort, ModeControlRegister, kept ^ 0x02);
    return inverts;
}

int TridentChipset(Card& card, Byte chipId)
{
    const int chipset = ChipsetFor(chipId,
                                   {{0x02, 0},
                                    {0x03, 1},
                                    {0x04, 8},
                                    {0x13, 8},
                                    {0x23, 2},
                                    {0x33, 9},
                                    {0x43, 3},
                                    {0x53, 11},
                                    {0x63, 5},
                                    {0x73, 13},
                                    {0x83, 7},
                                    {0x93, 12},
                                    {0xA3, 6},
                                    {0xE3, 14}},
                                   15);
    // A PCI id from this list outranks the chip id, which counts only when neither is found.
    return card.PciChipsetOf({{0x1023, 0x9420, 13}, {0x1023, 0x9430, 14}}).value_or(chipset);
}

int AgxVersion(Card& card)
{
    constexpr Word IndexPort = 0x216A;
    if (card.TestIndexedBits(IndexPort, 0x7F, 0x30))
        return 0;
    // The order matters: the bit in register 0x6C is looked at only after both write tests have
    // failed.
    if (card.TestIndexedBits(IndexPort, 0x71, 0x0F))
        return 3;
    return card.ReadIndexed(IndexPort, 0x6C) & 0x01 ? 2 : 1;
}

int IitChipset(Card& card)
{
    constexpr Word ModePort = 0x2160;
    const Byte mode = card.InPortByte(ModePort);
    // The mode's low three bits are changed only while AgxVersion works; the whole byte saved
    // above goes back afterwards.
    card.ModifyPort(ModePort, 0x07, 0x04);
    const int chipset = AgxVersion(card);
    card.OutPortByte(ModePort, mode);
    return chipset;
}

} // namespace

bool ProbeTrident(Card& card)
{
    const Version version = ReadVersion(card);
    // An id below 2 ends the test before the mode control register is touched. The id comes from
    // the single ReadVersion call above, and the chipset is derived from the same value.
    const auto isTrident = [&](Card&) { return version.ChipId >= 2 && InvertsPageBit(card); };
    const auto chipset = [&](Card&) { return TridentChipset(card, version.ChipId); };
    if (card.Identify(SuperVGAFamily::Trident, isTrident, chipset))
        return true;
    card.WriteIndexed(SequencerPort, VersionRegister, version.Previous);
    return false;
}

bool ProbeIIT(Card& card)
{
    const Version version = ReadVersion(card);
    const auto isIit = [&](Card&) {
        // ProbeTrident would accept such a card too, since it asks only for an id of at least 2
        // and the inverted bit. To be told apart, an IIT board must therefore be probed here
        // first.
        return version.ChipId == 2 && InvertsPageBit(card) && card.TestPortBits(0x2168, 0x0F);
    };
    if (card.Identify(SuperVGAFamily::IIT, isIit, IitChipset))
        return true;
    card.WriteIndexed(SequencerPort, VersionRegister, version.Previous);
    return false;
}

} // namespace dormivid
