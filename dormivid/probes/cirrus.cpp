// Cirrus Logic's two families, whose lock registers read back only whether they are open.
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

constexpr int Avga2 = 6;
constexpr Byte IdRegister = 0x27;

// The written value stays in the register, so the caller must keep the old one.
bool ReadsBack(Card& card, Word port, Byte index, Byte written, Byte expected)
{
    card.WriteIndexed(port, index, written);
    return card.ReadIndexed(port, index) == expected;
}

bool IsCirrus(Card& card)
{
    constexpr Byte Lock = 0x06;
    const Byte kept = card.ReadIndexed(SequencerPort, Lock);
    // An ordinary register would give 00h back as 00h and fail here. The 12h comes second so that
    // the lock is open when register 1Eh is tested.
    if (ReadsBack(card, SequencerPort, Lock, 0x00, 0x0F) &&
        ReadsBack(card, SequencerPort, Lock, 0x12, 0x12) &&
        card.TestIndexedBits(SequencerPort, 0x1E, 0x3F))
        return true;
    card.WriteIndexed(SequencerPort, Lock, kept);
    return false;
}

int DesktopChipset(Byte id)
{
    // Compared as whole bytes before the shift drops the low two bits. Otherwise 88h would become
    // 22h and give 7, as 8Ah does.
    if (id == 0x18 || id == 0x88 || id == 0x89)
        return Avga2;
    return ChipsetFor(id >> 2,
                      {{0x22, 7},
                       {0x23, 8},
                       {0x24, 10},
                       {0x25, 9},
                       {0x26, 11},
                       {0x27, 12},
                       {0x28, 13},
                       {0x2A, 14}},
                      16);
}

int CirrusChipset(Card& card)
{
    // Which registers are writable decides how the identification is read: by the desktop table,
    // by its top two bits, or not at all.
    if (card.TestIndexedBits(GraphicsPort, 0x09, 0xFF)) {
        const int chipset = DesktopChipset(card.ReadIndexed(CrtPort, IdRegister));
        return card.PciChipsetOf({{0x1013, 0x00A0, 13}, {0x1013, 0x00A8, 14}}).value_or(chipset);
    }
    // 40h shifts down to 1 and gives chipset 3; top bits of zero give 0.
    if (card.TestIndexedBits(SequencerPort, 0x19, 0xFF))
        return ChipsetFor(card.ReadIndexed(CrtPort, IdRegister) >> 6, {{1, 3}, {2, 1}, {3, 2}}, 0);
    return Avga2;
}

bool IsCirrusLcd(Card& card)
{
    constexpr Byte Lock = 0x0A;
    const Byte kept = card.ReadIndexed(GraphicsPort, Lock);
    // ECh is written last, so a card that is recognised keeps its lock open.
    if (ReadsBack(card, GraphicsPort, Lock, 0xCE, 0x00) &&
        ReadsBack(card, GraphicsPort, Lock, 0xEC, 0x01))
        return true;
    card.WriteIndexed(GraphicsPort, Lock, kept);
    return false;
}

int CirrusLcdChipset(Card& card)
{
    // Only the high digit counts: 5xh gives 1, both 6xh and 8xh give 0, and an unlisted digit
    // gives 4.
    return ChipsetFor(card.ReadIndexed(GraphicsPort, 0xAA) >> 4,
                      {{4, 3}, {5, 1}, {6, 0}, {7, 2}, {8, 0}}, 4);
}

} // namespace

bool ProbeCirrus(Card& card)
{
    return card.Identify(SuperVGAFamily::Cirrus, IsCirrus, CirrusChipset);
}

bool ProbeCirrusLCD(Card& card)
{
    return card.Identify(SuperVGAFamily::CirrusLCD, IsCirrusLcd, CirrusLcdChipset);
}

} // namespace dormivid
