// The commands that move the active window's page or change its length.
#pragma once

#include "somniva/shell/menu_commands.h"

namespace somniva {

// Paging, the page durations and the whole recording. The other windows follow.
void TimingCommand(TMenuCommand command);

enum class TSearch { Next, Previous };

// To the nearest event of the scoring in progress that lies beyond the page.
void GotoScoredEvent(TSearch search);

} // namespace somniva
