/*
 * Recognises a card by three writable bits in an extension register and finds its chipset.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

constexpr Word ExtensionPort = 0x3DE;

bool IsOak(Card& card)
{
    return card.TestIndexedBits(ExtensionPort, 0x0D, 0x38);
}

int OakChipset(Card& card)
{
    if (card.TestIndexedBits(ExtensionPort, 0x23, 0x1F))
        return 4;
    // Reads the index port itself. Its top three bits decide, so A0h gives 5 and chipset 3.
    return ChipsetFor(card.InPortByte(ExtensionPort) >> 5, {{0, 0}, {2, 2}, {5, 3}, {7, 1}},
                      UnknownChipset);
}

} // namespace

bool ProbeOak(Card& card)
{
    return card.Identify(SuperVGAFamily::Oak, IsOak, OakChipset);
}

} // namespace dormivid
