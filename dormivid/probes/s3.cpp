/*
 * Recognizes an S3 card by a register that obeys a lock, then reads an id whose high nibble picks
 * the group of chips and whose low nibble is the revision. Groups that this id can't settle read
 * one more register.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

constexpr int UnknownS3 = 23;

bool IsS3(Card& card)
{
    return card.OpensWithKey({.Port = CrtPort,
                              .Lock = 0x38,
                              .Closed = {0x00},
                              .Open = {0x48},
                              .Register = 0x35,
                              .Bits = 0x0F});
}

// The 86c801 and the 86c805 differ only in their bus; the latter's revisions follow in the list.
int Chipset80x(Card& card, int revision)
{
    constexpr int RevisionsOf801 = 5;
    const int chipset = ChipsetFor(
        revision, {{0, 2}, {1, UnknownS3}, {2, 3}, {3, 3}, {4, 3}, {5, 4}, {6, 5}, {8, 6}}, 4);
    // Both low bits set mean an 801. Otherwise the number moves up by five: revision 2 is chipset
    // 3 on an 801 and 8 on an 805.
    const bool is801 = (card.ReadIndexed(CrtPort, 0x36) & 0x03) == 0x03;
    return is801 ? chipset : chipset + RevisionsOf801;
}

int S3Chipset(Card& card)
{
    const Byte id = card.ReadIndexed(CrtPort, 0x30);
    const int revision = id & 0x0F;
    switch (id >> 4) {
    case 0x8: return ChipsetFor(revision, {{1, 0}, {2, 1}}, UnknownS3);
    case 0x9: return ChipsetFor(revision, {{0, 12}, {1, 13}, {2, UnknownS3}, {3, UnknownS3}}, 14);
    case 0xA: return Chipset80x(card, revision);
    case 0xB: return 15;
    case 0xC: return 16;
    case 0xD: return 17;
    case 0xE:
        // The revision is ignored here, as register 0x2E tells these chips apart: 0x11 gives 22.
        return ChipsetFor(card.ReadIndexed(CrtPort, 0x2E),
                          {{0x10, 21}, {0x11, 22}, {0x80, 18}, {0x90, 19}, {0xB0, 20}}, UnknownS3);
    default: return UnknownS3;
    }
}

} // namespace

bool ProbeS3(Card& card)
{
    return card.Identify(SuperVGAFamily::S3, IsS3, S3Chipset);
}

} // namespace dormivid
