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

// The upper window moves no further than it must to stay within the margins.
void FollowLower(TSignalWindow& upper, const TSignalWindow& lower, TSyncEntry entry,
                 FilterState filters)
{
    const Extended length = lower.Span() * entry.Percent / 100;
    const Extended margin = lower.Span() * entry.Margin / 100;
    const Extended start = std::min(std::max(upper.StartSeconds, lower.StartSeconds + margin),
                                    lower.EndSeconds - margin - length);
    MoveIfChanged(upper, start, length, filters);
}

// The lower window jumps a page when the upper one passes a margin.
void FollowUpper(TSignalWindow& lower, const TSignalWindow& upper, TSyncEntry entry,
                 FilterState filters)
{
    const Extended length = upper.Span() * 100 / entry.Percent;
    const Extended margin = length * entry.Margin / 100;
    Extended start = lower.StartSeconds;
    if (upper.EndSeconds > start + length - margin)
        start = upper.StartSeconds - margin;
    else if (upper.StartSeconds < start + margin)
        start = upper.EndSeconds + margin - length;
    start = std::max<Extended>(std::min(start, lower.LengthSeconds - length), 0);
    MoveIfChanged(lower, start, length, filters);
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

void SynchroniseToSameTiming(FilterState filters)
{
    for (const auto& window : WindowList) {
        if (window.get() != ActiveWindow)
            ShowPeriod(*window, ActiveWindow->StartSeconds, ActiveWindow->EndSeconds, filters);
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
        lower.SetSyncMarkers(PercentOfPeriod(lower, upper.StartSeconds),
                             PercentOfPeriod(lower, upper.EndSeconds));
    }
}

void EraseSyncMarkers()
{
    for (const auto& window : WindowList)
        window->EraseSyncMarkers();
}

} // namespace somniva
