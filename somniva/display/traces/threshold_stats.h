// How long and how far the samples of a page lie below, between and above two thresholds.
#pragma once

#include "platform/dos/real_numbers.h"

#include <cstdint>
#include <span>

namespace somniva {

struct TThresholdStats {
    int LowerRaw = 0, UpperRaw = 0;
    std::int64_t CountBelow = 0, CountBetween = 0, CountAbove = 0;
    // Distances in raw units: from LowerRaw for the first two, from UpperRaw for the third.
    std::int64_t SumBelow = 0, SumBetween = 0, SumAbove = 0;
    // The sums in the trace's unit times seconds.
    dos::Extended AreaBelow = 0, AreaBetween = 0, AreaAbove = 0;
    // The page was drawn to its end and the areas are computed.
    bool Complete = false;
};

void UpdateThresholdStats(TThresholdStats& stats, std::span<const std::int16_t> samples);
// `gain` is in physical units per raw unit.
void FinishThresholdStats(TThresholdStats& stats, dos::Extended gain,
                          dos::Extended sampleFrequency);

} // namespace somniva
