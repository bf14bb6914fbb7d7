// The rules that every change of the active window's period passes through.
#pragma once

#include "somniva/support/maths.h"

namespace somniva {

class TSignalWindow;

// Filters continue only onto the page that directly follows the last one.
enum class FilterState { Restart, Continue };

// Keeps the period to whole seconds and to the grid of the scoring in progress, and draws it.
// False when nothing changed, as for a start behind the recording's end.
bool SetDisplayedPeriod(Extended start, Extended duration,
                        FilterState filters = FilterState::Restart);

// Whole seconds, at least one, and few enough for all arithmetic on a page.
int PageLength(Extended seconds);
// Sets and draws any window's period, as it is given.
void ShowPeriod(TSignalWindow& window, Extended start, Extended end, FilterState filters);

} // namespace somniva
