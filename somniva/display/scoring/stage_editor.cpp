/*
 * Gives one sleep stage to all epochs of the displayed page at a key press. The key's place in
 * Keys selects the stage in Stages, and Confirmed asks first when the page is long. The page's
 * times are then converted to those of the event trace and written epoch by epoch.
 */
#include "somniva/display/scoring/scoring_editors.h"

#include "somniva/support/texts.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

// Each key gives the stage below it.
constexpr std::string_view Keys = " 0W12345R6M";
// Both strings must keep the same length, as an index found in one is used in the other. Thus 5
// and R both give R.
constexpr std::string_view Stages = " WW1234RRMM";

// The longest pages on which a key acts without a question.
constexpr Extended ErasedUnasked = 30, AssignedUnasked = 480;

// Erasing needs a question on much shorter pages than assigning does. Up to the limit itself no
// box appears.
bool Confirmed(TSleepStage stage, Extended span)
{
    if (stage == NotScored) {
        return span <= ErasedUnasked ||
               ConfirmBox("/cDo you want to erase all R&K stages/n/cstages currently displayed in "
                          "the/n/cactive window?",
                          DefaultAnswer::No);
    }
    return span <= AssignedUnasked ||
           ConfirmBox("/cDo you want to assign stage/n/c'" + std::string(1, stage) +
                          "'/n/cto the period currently displayed/n/cin the active window?",
                      DefaultAnswer::No);
}

} // namespace

void ScoreStageKey(TEdfSignalWindow& window, TInputEvent& event, TEventTrace& trace)
{
    TStageBlock* block = trace.Block()->As<TStageBlock>();
    const std::size_t key = Keys.find(UpperCase(std::string(1, event.CharCode())));
    if (event.What != evKeyDown || key == Keys.npos || !block)
        return;
    // The key is used up even if the user then answers No.
    event.What = evNothing;
    if (!Confirmed(Stages[key], window.Span()))
        return;

    const TSignalWindow& events = trace.Owner();
    const int start = std::max(Trunc(events.TimeFrom(window, window.StartSeconds)), 0);
    // The page can run past the last epoch of the block, so the loop ends there at the latest.
    const Extended end = std::min<Extended>(events.TimeFrom(window, window.EndSeconds),
                                            block->EpochCount() * EpochSeconds);
    // Starts at the beginning of the epoch that holds start, so an epoch only partly on the page
    // is scored whole.
    for (int second = start - start % EpochSeconds; second < end; second += EpochSeconds)
        block->Insert({second, Stages[key]});
    window.Context().RedrawOthers(window);
    window.DrawOverlays();
}

} // namespace somniva
