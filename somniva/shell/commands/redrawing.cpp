/*
 * Redraws what a command has changed; where the filters must run afresh, they are reset before
 * anything is drawn.
 */
#include "somniva/shell/commands/redrawing.h"

namespace somniva {

void ShowChange(TSignalWindow& window)
{
    window.Redraw();
    if (IsEventWindow(&window))
        window.Context().RedrawOthers(window);
}

void DrawAnew(TSignalWindow& window)
{
    window.ResetFilters();
    window.DrawAll();
}

void DrawAnew(TEdfTrace& trace)
{
    trace.ResetFilters();
    trace.FreeDrawBuffer();
    trace.Owner().Redraw();
}

} // namespace somniva
