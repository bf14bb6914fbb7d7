/*
 * Recognises a card by a signature in its video BIOS.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsGenoa(Card& card)
{
    // The word at 37h is the signature's offset. The byte after 77h is not compared.
    const Word signature = card.RomWord(0x37);
    return card.RomByte(signature) == 0x77 && card.RomWord(signature + 2) == 0x6699;
}

} // namespace

bool ProbeGenoa(Card& card)
{
    return card.Identify(SuperVGAFamily::Genoa, IsGenoa, Always(0));
}

} // namespace dormivid
