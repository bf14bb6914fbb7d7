/*
 * Turns a wished start and length into a page that the active window may show, and draws it.
 * SetDisplayedPeriod cuts both to whole seconds, fits them to the epochs while stages are scored,
 * and refuses a page that changes nothing. ShowPeriod applies none of these rules.
 */
#include "somniva/shell/timing/displayed_period.h"

#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/shell/timing/synchronisation.h"

#include <algorithm>

namespace somniva {
namespace {

// The start of the event file's epoch that holds the time; before the first epoch that both files
// cover, the start of that one.
int EpochStart(const TSignalWindow& window, int time)
{
    const TSignalWindow& events = *EventWindow();
    // Epochs count from the event file's start. If they last 30 seconds and that file began 10
    // seconds earlier, time 25 is 35 there, in epoch 1, which starts at 20 here. Time 5 falls in
    // epoch 0, which starts at -10, so 20 is returned as well.
    const int epoch = std::max(Trunc(events.TimeFrom(window, time)), 0) / EpochSeconds;
    const int start = Round(window.TimeFrom(events, epoch * EpochSeconds));
    return start < 0 ? start + EpochSeconds : start;
}

} // namespace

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
        first = EpochStart(*ActiveWindow, first);
        length -= length % EpochSeconds;
    }
    // Comes after the cut to whole epochs, which turns a page shorter than one epoch into length
    // zero.
    if (ScoringMode() == ekStages || ScoringMode() == ekApneas)
        length = std::max(length, EpochSeconds);

    if (first >= ActiveWindow->TimeOf(Recording.EndTime) ||
        (first == ActiveWindow->StartSeconds && length == ActiveWindow->Span()))
        return false;
    EraseSyncMarkers();
    // The sum is formed in Extended because two large ints could overflow.
    ShowPeriod(*ActiveWindow, first, Extended{1} * first + length, filters);
    DrawSyncMarkers();
    return true;
}

} // namespace somniva
