#include "somniva/shell/commands/redrawing.h"

namespace somniva {

void ShowChange(TSignalWindow& window)
{
    for (const auto& each : WindowList) {
        if (each.get() == &window || IsEventWindow(&window))
            each->Redraw();
    }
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
