/*
 * Makes sure that there is a VGA, runs the family probes in order until one answers, and turns the
 * chip into a power method. The probes work on one Card, which carries the chip and the port base
 * from them to the choice of the method.
 */
#include "dormivid/detection.h"

#include "dormivid/probes/probes.h"

#include <algorithm>

namespace dormivid {
namespace {

using enum SuperVGAFamily;

// Boards that carry another maker's chip, and chips with a sure mark, come before those that are
// known only by a few writable bits.
constexpr struct {
    SuperVGAFamily Family;
    bool (*Probe)(Card&);
} ProbeOrder[] = {
    {WesternDigital, ProbeWesternDigital},
    {Video7, ProbeVideo7},
    {MXIC, ProbeMXIC},
    {UMC, ProbeUMC},
    {Genoa, ProbeGenoa},
    {Everex, ProbeEverex},
    {IIT, ProbeIIT},
    {Trident, ProbeTrident},
    {ATI, ProbeATI},
    {NCR, ProbeNCR},
    {S3, ProbeS3},
    {Avance, ProbeAvance},
    {Ahead, ProbeAhead},
    {Cirrus, ProbeCirrus},
    {CirrusLCD, ProbeCirrusLCD},
    {Sierra, ProbeSierra},
    {Viper, ProbeViper},
    {Weitek, ProbeWeitek},
    {Tseng, ProbeTseng},
    {RealTek, ProbeRealTek},
    {Primus, ProbePrimus},
    {Matrox, ProbeMatrox},
    {Oak, ProbeOak},
    {Compaq, ProbeCompaq},
    {ChipsTech, ProbeChipsTech},
    {Hualon, ProbeHualon},
    {ARK, ProbeARK},
    {ALi, ProbeALi},
    {GenericVGA, ProbeGenericVGA},
};
// A family added to the enumeration without a row here stops the build.
static_assert(std::size(ProbeOrder) == FamilyCount);

bool ProbeFamilies(Card& card)
{
    // A forced family leaves only its own row to try. A forced number outside the list fits no
    // row, so nothing is found.
    return IsVGA(card) && std::ranges::any_of(ProbeOrder, [&card](const auto& row) {
               const SuperVGAFamily family = card.Chip.Family;
               return (family == Unknown || family == row.Family) && row.Probe(card);
           });
}

} // namespace

bool IsVGA(const Hardware& hardware)
{
    // Display codes 7 and 8 are VGA with a monochrome and with a colour monitor.
    const auto isVga = [](Byte displayCode) { return displayCode == 7 || displayCode == 8; };
    const pc::Registers answer = hardware.CallInterrupt(pc::VideoServices, {.AX = 0x1A00});
    // AL comes back as 0x1A only if the BIOS knows this call. BL describes the active display and
    // BH the other one; a VGA in either place will do.
    return answer.AL() == 0x1A && (isVga(answer.BL()) || isVga(answer.BH()));
}

std::optional<ChipPowerMethod> DetectSuperVGA(const Hardware& hardware, SuperVGAChip& chip)
{
    Card card(hardware, chip);
    const bool found = ProbeFamilies(card);
    // Handed back even when no probe answered, because ListChipsets looks at the chip and not at
    // the result.
    chip = card.Chip;
    if (!found)
        return std::nullopt;
    return SelectChipPowerMethod(chip, card.PortBase());
}

} // namespace dormivid
