// One probe for each family. A probe that recognises the card notes the family and, unless it was
// forced, the chipset, as an index into the family's list in families.cpp. A probe that does not
// gives the registers that it tested their values back.
#pragma once

#include "dormivid/probes/card.h"

namespace dormivid {

bool ProbeATI(Card& card);
bool ProbeAhead(Card& card);
bool ProbeChipsTech(Card& card);
bool ProbeEverex(Card& card);
bool ProbeGenoa(Card& card);
bool ProbeOak(Card& card);
bool ProbeWesternDigital(Card& card);
bool ProbeTrident(Card& card);
bool ProbeVideo7(Card& card);
bool ProbeTseng(Card& card);
bool ProbeNCR(Card& card);
bool ProbeS3(Card& card);
bool ProbeAvance(Card& card);
bool ProbeMXIC(Card& card);
bool ProbePrimus(Card& card);
bool ProbeRealTek(Card& card);
bool ProbeCirrus(Card& card);
bool ProbeCirrusLCD(Card& card);
bool ProbeCompaq(Card& card);
bool ProbeWeitek(Card& card);
bool ProbeUMC(Card& card);
bool ProbeHualon(Card& card);
bool ProbeIIT(Card& card);
bool ProbeARK(Card& card);
bool ProbeSierra(Card& card);
bool ProbeALi(Card& card);
bool ProbeViper(Card& card);
bool ProbeMatrox(Card& card);
bool ProbeGenericVGA(Card& card);

} // namespace dormivid
