#include "somniva/shell/timing/paging.h"

#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/shell/timing/synchronisation.h"

namespace somniva {
namespace {

struct TPage {
    Extended Start, Duration;
};

std::optional<TPage> PageAfter(TMenuCommand command, Extended start, Extended duration)
{
    const Extended whole = Recording.Duration;
    switch (command) {
    case cmPageBack: return TPage{start - duration, duration};
    case cmPageForward: return TPage{start + duration, duration};
    case cmFirstPage: return TPage{0, duration};
    case cmLastPage: return TPage{whole - duration, duration};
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
    case cmWholeRecording: return TPage{0, whole};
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
    const auto page = PageAfter(command, ActiveWindow->StartSeconds, ActiveWindow->Span());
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
    const auto starts =
        next ? PageStarts(*block, Round(ActiveWindow->EndSeconds), Recording.Duration)
             : PageStarts(*block, 0, ActiveWindow->StartSeconds - 1);
    if (!starts.empty())
        SetDisplayedPeriod(next ? starts.front() : starts.back(), ActiveWindow->Span());
}

} // namespace somniva
