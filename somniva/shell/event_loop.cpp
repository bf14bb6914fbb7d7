#include "somniva/shell/event_loop.h"

#include "platform/pc/machine.h"
#include "somniva/shell/dispatcher.h"
#include "somniva/shell/main_menu.h"
#include "somniva/shell/scoring/scoring_mode.h"

namespace somniva {
namespace {

constexpr std::uint32_t AutoSaveInterval = 5460; // ticks: five minutes

// Also when nobody is scoring: a scoring whose saving failed when it ended is tried again.
void AutoSave(std::uint32_t& lastTick)
{
    if (!EventWindow() || pc::TicksBetween(lastTick, GetBiosTicks()) <= AutoSaveInterval)
        return;
    EventWindow()->SaveScoring();
    lastTick = GetBiosTicks();
}

void IdleWindows()
{
    // A readout would be drawn over the open menu.
    if (MainMenuBar->IsActive())
        return;
    for (const auto& window : WindowList)
        window->Idle();
}

// The menu bar may turn the event into a command.
void HandleEvent(TInputEvent& event)
{
    const bool menuWasOpen = MainMenuBar->IsActive();
    MainMenuBar->HandleEvent(event);
    if (event.What == evCommand) {
        DispatchCommand(event.Command);
    } else if (ActiveWindow && !MainMenuBar->IsActive()) {
        // A drag that the menu interrupted has lost its release.
        if (menuWasOpen)
            UpdateCursorMode(*ActiveWindow);
        ActiveWindow->ShowCursor();
        if (event.What != evNothing)
            ActiveWindow->HandleEvent(event);
    }
}

} // namespace

void RunEventLoop()
{
    std::uint32_t lastAutoSaveTick = 0;
    for (;;) {
        AutoSave(lastAutoSaveTick);
        IdleWindows();
        if (!EventPending()) {
            WaitForEvent();
            continue;
        }
        TInputEvent event = GetEventQueued();
        HandleEvent(event);
        if (IsCommandEvent(cmEndProgram, event) && MayCloseEventWindow())
            return;
    }
}

} // namespace somniva
