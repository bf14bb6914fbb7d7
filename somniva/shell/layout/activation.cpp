/*
 * Hands the active role from one window or trace to another and keeps the cursor, the sync markers
 * and the command states in step with it. The old holder gives up the role before the new one
 * takes it, and either may be null. Closing a window uses the same path, so that the role has
 * passed on before the window goes.
 */
#include "somniva/shell/layout/activation.h"

#include "somniva/shell/main_menu.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/shell/timing/synchronisation.h"

namespace somniva {
namespace {

void ActivateWindow(TSignalWindow* window, bool active, Redraw redraw)
{
    if (!window)
        return;
    window->SetCursorMode(ckNone);
    window->Active = active;
    if (redraw == Redraw::Yes)
        window->Redraw();
}

TSignalWindow* NeighbourOf(const TSignalWindow& window)
{
    const int index = WindowList.IndexOf(&window);
    // From index 2 the choice falls on 1, from 0 also on 1; a lone window has no neighbour.
    return WindowList.Count() < 2 ? nullptr : &WindowList[index > 0 ? index - 1 : 1];
}

} // namespace

void SetActiveWindow(TSignalWindow* window, Redraw redraw)
{
    // The markers are off the screen while the windows are redrawn and come back afterwards. With
    // Redraw::No they are left to the caller.
    if (redraw == Redraw::Yes)
        EraseSyncMarkers();
    ActivateWindow(ActiveWindow, false, redraw);
    ActiveWindow = window;
    ActivateWindow(window, true, redraw);

    if (window && SetDisplayedPeriod(window->StartSeconds, window->Span()))
        SynchroniseWindows();
    if (redraw == Redraw::Yes)
        DrawSyncMarkers();
    if (window)
        UpdateCursorMode(*window);
    UpdateCommandStates();
}

void SetActiveTrace(TTrace* trace, Redraw redraw)
{
    if (!ActiveWindow)
        return;
    TTrace* const previous = ActiveWindow->ActiveTrace;
    const auto forBoth = [&](void (TTrace::*action)()) {
        for (TTrace* const each : {previous, trace}) {
            if (each && redraw == Redraw::Yes)
                (each->*action)();
        }
    };

    ActiveWindow->HideCursor();
    // Hidden before the role changes and shown again after the redraw, which would otherwise paint
    // over them.
    forBoth(&TTrace::HideMarkShare);
    ActiveWindow->ActiveTrace = trace;
    if (redraw == Redraw::Yes)
        ActiveWindow->Redraw();
    forBoth(&TTrace::ShowMarkShare);
    UpdateCursorMode(*ActiveWindow);
}

void CloseWindow(const TSignalWindow& window)
{
    EraseSyncMarkers();
    // Must precede Delete: NeighbourOf needs the window's index, and the window is still written
    // to when it loses the role.
    if (&window == ActiveWindow)
        SetActiveWindow(NeighbourOf(window), Redraw::No);
    WindowList.Delete(&window);
}

} // namespace somniva
