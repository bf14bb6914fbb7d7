// The box that explains a scoring mode.
#pragma once

#include "somniva/recording/event_items.h"

namespace somniva {

void ShowScoringHelp(TEventKind mode);

} // namespace somniva
