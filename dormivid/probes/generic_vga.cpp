/*
 * Accepts whatever card it is given, replacing even a forced family or chipset.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {

bool ProbeGenericVGA(Card& card)
{
    card.Chip = {SuperVGAFamily::GenericVGA, 0};
    return true;
}

} // namespace dormivid
