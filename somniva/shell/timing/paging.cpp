/*
 * Works out where the active window should go, from a menu command or from the scored events, and
 * leaves rounding and limits to SetDisplayedPeriod. TimingCommand lets the other windows follow
 * once the page has really changed. GotoScoredEvent searches in the event file's time and converts
 * the start it finds back to the active window's.
 */
#include "somniva/shell/timing/paging.h"

#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/shell/timing/synchronisation.h"

namespace somniva {
namespace {

struct TPage {
    Extended Start, Duration;
};

// The page is raw and may start before the file: one page back from 20 with a length of 30 gives
// -10, which SetDisplayedPeriod raises to 0. Commands that are not about paging give nothing.
std::optional<TPage> PageAfter(TMenuCommand command, const TSignalWindow& window)
{
    const Extended start = window.StartSeconds, duration = window.Span();
    // The common period may begin later than this window's own file, so the first page need not
    // start at zero.
    const Extended first = window.TimeOf(Recording.StartTime), whole = Recording.Duration;
    switch (command) {
    case cmPageBack: return TPage{start - duration, duration};
    case cmPageForward: return TPage{start + duration, duration};
    case cmFirstPage: return TPage{first, duration};
    case cmLastPage: return TPage{first + whole - duration, duration};
    case cmTenPagesBack: return TPage{start - 10 * duration, duration};
    case cmTenPagesForward: return TPage{start + 10 * duration, duration};
    case cmPageHalve: return TPage{start, duration / 2};
    case cmPageDouble: return TPage{start, duration * 2};
    case cmPageDivTen: return TPage{start, duration / 10};
    case cmPageMulTen: return TPage{start, duration * 10};
    case cmPageSecond: return TPage{start, 1};
    case cmPageMinute: return TPage{start, 60};
    case cmPageHour: return TPage{start, 3600};
    case cmPageDay: return TPage{start, SecondsPerDay};
    case cmWholeRecording: return TPage{first, whole};
    default: return std::nullopt;
    }
}

// For each event in the range, the start of a page that shows it.
std::vector<Extended> PageStarts(const TEventBlock& block, Extended from, Extended to)
{
    std::vector<Extended> starts;
    const auto addItems = [&](const auto* items) {
        if (!items)
            return;
        // The page starts one second early, so that the event does not sit on its edge. Stages
        // below use the epoch's own start, because their pages lie on the epoch grid.
        for (const auto& item : items->InRange(from, to))
            starts.push_back(item.Time() - 1);
    };
    addItems(block.As<TApneaBlock>());
    addItems(block.As<TLimbMovementBlock>());
    addItems(block.As<TAnnotationBlock>());

    if (const auto* stages = block.As<TStageBlock>()) {
        for (const TStageItem& epoch : stages->InRange(from, to)) {
            if (epoch.Stage != NotScored)
                starts.push_back(epoch.Time());
        }
    }
    return starts;
}

} // namespace

void TimingCommand(TMenuCommand command)
{
    if (!ActiveWindow)
        return;
    const auto page = PageAfter(command, *ActiveWindow);
    const auto filters = command == cmPageForward ? FilterState::Continue : FilterState::Restart;
    if (page && SetDisplayedPeriod(page->Start, page->Duration, filters))
        SynchroniseWindows(filters);
}

void GotoScoredEvent(TSearch search)
{
    const TEventBlock* block = ScoringBlock();
    if (!block || !ActiveWindow)
        return;
    const bool next = search == TSearch::Next;
    const TSignalWindow& events = *EventWindow();
    const Extended start = events.TimeFrom(*ActiveWindow, ActiveWindow->StartSeconds);
    const Extended span = ActiveWindow->Span();
    // Both ranges leave out what the page already shows. An event at 100 is shown on a page from
    // 99, so the search back ends at 98 and the search onward begins where the page ends.
    const auto starts =
        next ? PageStarts(*block, Round(start + span), events.TimeOf(Recording.EndTime))
             : PageStarts(*block, 0, start - 1);
    // Takes the front when going onward and the back when going backward, which relies on the
    // starts being in order of time.
    if (!starts.empty())
        SetDisplayedPeriod(ActiveWindow->TimeFrom(events, next ? starts.front() : starts.back()),
                           span);
}

} // namespace somniva
