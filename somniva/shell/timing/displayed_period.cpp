#include "somniva/shell/timing/displayed_period.h"

#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/shell/timing/synchronisation.h"

#include <algorithm>

namespace somniva {

int PageLength(Extended seconds)
{
    constexpr int HundredDays = 100 * SecondsPerDay;
    return std::clamp(Trunc(seconds), 1, std::max(Recording.Duration, HundredDays));
}

void ShowPeriod(TSignalWindow& window, Extended start, Extended end, FilterState filters)
{
    window.StartSeconds = start;
    window.EndSeconds = end;
    if (filters == FilterState::Restart)
        window.ResetFilters();
    window.DrawAll();
}

bool SetDisplayedPeriod(Extended start, Extended duration, FilterState filters)
{
    if (!ActiveWindow)
        return false;

    int first = std::max(Trunc(start), 0);
    int length = PageLength(duration);
    if (ScoringMode() == ekStages) {
        first -= first % EpochSeconds;
        length -= length % EpochSeconds;
    }
    if (ScoringMode() == ekStages || ScoringMode() == ekApneas)
        length = std::max(length, EpochSeconds);

    if (first >= Recording.Duration ||
        (first == ActiveWindow->StartSeconds && length == ActiveWindow->Span()))
        return false;
    EraseSyncMarkers();
    ShowPeriod(*ActiveWindow, first, Extended{1} * first + length, filters);
    DrawSyncMarkers();
    return true;
}

} // namespace somniva
