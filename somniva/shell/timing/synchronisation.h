// How the other windows follow the period of the active one.
#pragma once

#include "somniva/shell/layout/window_list.h"
#include "somniva/shell/timing/displayed_period.h"

#include <array>

namespace somniva {

enum TSyncMode { syFree, sySameTiming, syFractional };

// In fractional mode a window shows a share of the period of the window below it, and keeps a
// margin from that period's ends. Both are percentages of the longer period.
struct TSyncEntry {
    // The nearest pair that can be used.
    static TSyncEntry Limited(int percent, int margin);

    int Percent = 100;
    int Margin = 0;
};

struct TSyncSettings {
    TSyncMode Mode = syFree;
    std::array<TSyncEntry, MaxWindows> Entries; // by position, from the top
};

extern TSyncSettings SyncSettings;

void SynchroniseWindows(FilterState filters = FilterState::Restart);

// In fractional mode, two lines in each window show where the window above it lies. Both may be
// called at any time, whether the lines are drawn or not.
void DrawSyncMarkers();
void EraseSyncMarkers();

} // namespace somniva
