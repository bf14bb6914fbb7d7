#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsViper(Card& card)
{
    return card.RomHolds(0x37, "VIPER VLB");
}

int ViperChipset(Card& card)
{
    const pc::Registers answer = card.CallVideoBios({.AX = 0x1DAA, .BX = 0xFDEC});
    if (answer.SI == 0 || answer.DI == 0)
        return UnknownChipset;
    return (answer.BH() & 0x30) >> 4;
}

} // namespace

// A board whose BIOS does not answer is still noted as a Viper, which ends the search in failure.
bool ProbeViper(Card& card)
{
    if (!card.Identify(SuperVGAFamily::Viper, IsViper, ViperChipset) ||
        card.Chip.Chipset == UnknownChipset)
        return false;
    card.FindBoard(0x100E, 0x9001); // for the power routine's port base
    return true;
}

} // namespace dormivid
