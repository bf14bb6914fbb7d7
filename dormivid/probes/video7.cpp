/*
 * Recognizes a Video7 card by the letters V7 in the BIOS's answer, then sorts a 16-bit id by
 * range: 0x7140 gives chipset 1, 0x7152 gives 2 and 0x6FFF gives 3.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsVideo7(Card& card)
{
    return card.CallVideoBios({.AX = 0x6F00}).BX == pc::MakeWord('V', '7');
}

int Video7Chipset(Card& card)
{
    card.OutPortWord(SequencerPort, 0xEA06); // the extensions' key
    const Word id =
        pc::MakeWord(card.ReadIndexed(SequencerPort, 0x8F), card.ReadIndexed(SequencerPort, 0x8E));
    if (id >= 0x8000)
        return 0;
    if (id >= 0x7000 && id <= 0x7150)
        return 1;
    return id == 0x7151 || id == 0x7152 ? 2 : 3;
}

} // namespace

bool ProbeVideo7(Card& card)
{
    return card.Identify(SuperVGAFamily::Video7, IsVideo7, Video7Chipset);
}

} // namespace dormivid
