#include "somniva/shell/timing/synchronisation.h"

#include <algorithm>

namespace somniva {

TSyncSettings SyncSettings;

namespace {

void MoveIfChanged(TSignalWindow& window, Extended start, Extended length, FilterState filters)
{
    const Extended first = Round(start);
    const Extended last = first + PageLength(Round(length));
    if (first != window.StartSeconds || last != window.EndSeconds)
        ShowPeriod(window, first, last, filters);
}

// The upper window moves no further than it must to stay within the margins. It may so show a time
// before its file's start, when it follows a file that started earlier.
void FollowLower(TSignalWindow& upper, const TSignalWindow& lower, TSyncEntry entry,
                 FilterState filters)
{
    const Extended length = lower.Span() * entry.Percent / 100;
    const Extended margin = lower.Span() * entry.Margin / 100;
    const Extended earliest = upper.TimeFrom(lower, lower.StartSeconds) + margin;
    const Extended latest = upper.TimeFrom(lower, lower.EndSeconds) - margin - length;
    MoveIfChanged(upper, std::min(std::max(upper.StartSeconds, earliest), latest), length, filters);
}

// The lower window jumps a page when the upper one passes a margin.
void FollowUpper(TSignalWindow& lower, const TSignalWindow& upper, TSyncEntry entry,
                 FilterState filters)
{
    const Extended length = upper.Span() * 100 / entry.Percent;
    const Extended margin = length * entry.Margin / 100;
    const Extended upperStart = lower.TimeFrom(upper, upper.StartSeconds);
    const Extended upperEnd = upperStart + upper.Span();
    Extended start = lower.StartSeconds;
    if (upperEnd > start + length - margin)
        start = upperStart - margin;
    else if (upperStart < start + margin)
        start = upperEnd + margin - length;
    MoveIfChanged(lower, std::max<Extended>(std::min(start, lower.LengthSeconds - length), 0),
                  length, filters);
}

void SynchroniseFractionally(FilterState filters)
{
    EraseSyncMarkers();
    const int active = WindowList.IndexOf(ActiveWindow);
    for (int i = active - 1; i >= 0; --i)
        FollowLower(WindowList[i], WindowList[i + 1], SyncSettings.Entries[i], filters);
    for (int i = active; i + 1 < WindowList.Count(); ++i)
        FollowUpper(WindowList[i + 1], WindowList[i], SyncSettings.Entries[i], filters);
    DrawSyncMarkers();
}

// The same moment of the night in every window, whether or not a scoring is in progress: a scorer
// judges one moment by all of them. A file that starts later shows nothing before its start.
void SynchroniseToSameTiming(FilterState filters)
{
    for (const auto& window : WindowList) {
        if (window.get() == ActiveWindow)
            continue;
        const Extended start = window->TimeFrom(*ActiveWindow, ActiveWindow->StartSeconds);
        ShowPeriod(*window, start, start + ActiveWindow->Span(), filters);
    }
}

int PercentOfPeriod(const TSignalWindow& window, Extended time)
{
    constexpr int FarOffScreen = 32767;
    return std::clamp(Round((time - window.StartSeconds) / window.Span() * 100), -FarOffScreen,
                      FarOffScreen);
}

} // namespace

TSyncEntry TSyncEntry::Limited(int percent, int margin)
{
    percent = std::clamp(percent, 1, 100);
    return {percent, std::clamp(margin, 0, (100 - percent) / 2)};
}

void SynchroniseWindows(FilterState filters)
{
    if (!ActiveWindow)
        return;
    if (SyncSettings.Mode == sySameTiming)
        SynchroniseToSameTiming(filters);
    else if (SyncSettings.Mode == syFractional)
        SynchroniseFractionally(filters);
}

void DrawSyncMarkers()
{
    if (SyncSettings.Mode != syFractional)
        return;
    for (int i = 1; i < WindowList.Count(); ++i) {
        const TSignalWindow& upper = WindowList[i - 1];
        TSignalWindow& lower = WindowList[i];
        lower.SetSyncMarkers(PercentOfPeriod(lower, lower.TimeFrom(upper, upper.StartSeconds)),
                             PercentOfPeriod(lower, lower.TimeFrom(upper, upper.EndSeconds)));
    }
}

void EraseSyncMarkers()
{
    for (const auto& window : WindowList)
        window->EraseSyncMarkers();
}

} // namespace somniva
