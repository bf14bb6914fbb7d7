/*
 * Recognises a card by one video BIOS call and repeats the call to find the chipset.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

constexpr pc::Registers StatusCall{.AX = 0x7000};

bool IsEverex(Card& card)
{
    return card.CallVideoBios(StatusCall).AL() == 0x70;
}

int EverexChipset(Card& card)
{
    // The last digit of DX is dropped: 6784h becomes 678h and gives 6.
    return ChipsetFor(card.CallVideoBios(StatusCall).DX >> 4,
                      {{0x236, 1}, {0x620, 2}, {0x623, 3}, {0x629, 4}, {0x673, 5}, {0x678, 6}}, 0);
}

} // namespace

bool ProbeEverex(Card& card)
{
    return card.Identify(SuperVGAFamily::Everex, IsEverex, EverexChipset);
}

} // namespace dormivid
