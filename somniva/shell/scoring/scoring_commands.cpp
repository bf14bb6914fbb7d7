/*
 * Adds or removes many apneas or limb movements in one command, working on the block that the
 * current scoring writes to. Both commands first check the scoring mode, then ask the user, then
 * change the block and redraw the windows. Removal works on half-open time ranges: either the
 * whole period of the analysis window, or the gaps that remain around the marked periods.
 */
#include "somniva/shell/scoring/scoring_commands.h"

#include "somniva/display/scoring/automatic_analysis.h"
#include "somniva/report/text/period_markers.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

// True also means that there is an event window, since ScoringMode() gives ekNone without one. The
// commands dereference EventWindow() and ScoringBlock() on the strength of this.
bool ScoringTimedEvents()
{
    return ScoringMode() == ekApneas || ScoringMode() == ekLimbMovements;
}

void RedrawWindows()
{
    for (const auto& window : WindowList)
        window->Redraw();
}

// The annotations, when they mark periods and the user wants those used.
const TAnnotationBlock* AskForMarkers(const TAnalysisWindow& window)
{
    const TEventTrace* trace = window.AnnotationTrace();
    const auto* markers =
        trace && trace->Block() ? trace->Block()->As<TAnnotationBlock>() : nullptr;
    // The question is put only when the markers are usable. Null therefore stands both for no
    // usable markers and for a user who declined them.
    const bool wanted = markers &&
                        CheckPeriodMarkers(*markers, window.StartSeconds, window.EndSeconds) ==
                            TPeriodMarkers::Usable &&
                        ConfirmBox("/n/cDo you want to use the in/out bed/n/n/cand nap start/end "
                                   "markers/n/n/cto delete the scored events?",
                                   DefaultAnswer::Yes);
    return wanted ? markers : nullptr;
}

bool ConfirmRemoval(const TAnalysisWindow& window, const TAnnotationBlock* markers)
{
    const std::string kind = ScoringMode() == ekApneas ? "APNEAS" : "LEG MOVMENTS";
    const std::string where = markers ? "outside the in/out bed and nap start/end markers!"
                                      : "from " + window.DateTimeAt(window.StartSeconds).GetText() +
                                            "/n/n/cto " +
                                            window.DateTimeAt(window.EndSeconds).GetText();
    return ConfirmBox("/cYou are about to remove all scored " + kind + "/n/n/c" + where +
                          "/n/n/cARE YOU SURE ?",
                      DefaultAnswer::No);
}

void RemoveEventsInRange(TEventBlock& block, Extended from, Extended to)
{
    // An event without duration counts when it starts right at the beginning.
    const auto overlaps = [&](const TTimedItem& item) {
        // For a range from 100 to 200, an event at 95 that lasts 10 ends at 105 and counts, while
        // one at 90 that lasts 10 just touches the range and does not. An event at 200 is outside.
        // An empty or reversed range matches nothing.
        return from < to && item.Time() < to &&
               (item.Time() >= from || item.Time() + item.Duration() > from);
    };
    if (auto* apneas = block.As<TApneaBlock>())
        apneas->DeleteIf(overlaps);
    else if (auto* movements = block.As<TLimbMovementBlock>())
        movements->DeleteIf(overlaps);
}

void RemoveEventsOutsidePeriods(TEventBlock& block, const TAnnotationBlock& markers, Extended from,
                                Extended to)
{
    // NextMarkedPeriod updates `start` and `end` in place. With a range of 0 to 1000 and one
    // period from 200 to 600, the first pass clears 0 to 200, the second finds no period and
    // leaves the loop, and the call after it clears 600 to 1000. An event that straddles an edge
    // of a period overlaps a gap and goes too.
    for (std::int32_t start = Trunc(from);;) {
        std::int32_t end = Trunc(to);
        NextMarkedPeriod(markers, start, end);
        if (start >= end)
            break;
        RemoveEventsInRange(block, from, start);
        from = end;
        // The search resumes one second past the period just handled, while `from` stays at its
        // exact end so that the gap has no hole.
        start = end + 1;
    }
    RemoveEventsInRange(block, from, to);
}

} // namespace

void GetAutomaticAnalysis()
{
    if (!ScoringTimedEvents())
        return;
    TAnalysisWindow& window = *EventWindow();
    TEventBlock& block = *ScoringBlock();
    // The count covers the whole recording and not just the window's period. With no events there
    // is nothing to lose, so the question is skipped.
    const bool keep = block.CountInRange(0, window.EventFile().TotalSeconds()) == 0 ||
                      ConfirmBox("/nDo you want to keep the current events?/n", DefaultAnswer::Yes);
    ImportAutomaticAnalysis(window, block, keep ? CurrentEvents::Keep : CurrentEvents::Replace);
    RedrawWindows();
}

void RemoveEvents()
{
    if (!ScoringTimedEvents())
        return;
    const TAnalysisWindow& window = *EventWindow();
    const TAnnotationBlock* markers = AskForMarkers(window);
    if (!ConfirmRemoval(window, markers))
        return;

    // Created after the questions, so that the pointer is not busy while the user is still
    // answering.
    const BusyMouse busy;
    if (markers)
        RemoveEventsOutsidePeriods(*ScoringBlock(), *markers, window.StartSeconds,
                                   window.EndSeconds);
    else
        RemoveEventsInRange(*ScoringBlock(), window.StartSeconds, window.EndSeconds);
    RedrawWindows();
}

} // namespace somniva
