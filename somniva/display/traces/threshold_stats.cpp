/*
 * Sorts samples into three bands around two raw thresholds, adding up counts and distances, and
 * finally converts the sums to areas.
 */
#include "somniva/display/traces/threshold_stats.h"

namespace somniva {

void UpdateThresholdStats(TThresholdStats& stats, std::span<const std::int16_t> samples)
{
    for (const int sample : samples) {
        // A sample on a threshold counts as between. With thresholds 10 and 20, the samples 7, 20
        // and 25 add 3, 10 and 5 to their sums.
        if (sample < stats.LowerRaw) {
            ++stats.CountBelow;
            stats.SumBelow += stats.LowerRaw - sample;
        } else if (sample > stats.UpperRaw) {
            ++stats.CountAbove;
            stats.SumAbove += sample - stats.UpperRaw;
        } else {
            ++stats.CountBetween;
            stats.SumBetween += sample - stats.LowerRaw;
        }
    }
}

void FinishThresholdStats(TThresholdStats& stats, dos::Extended gain, dos::Extended sampleFrequency)
{
    // The sums are of differences, so the calibration's offset has no part in them.
    const auto area = [&](std::int64_t sum) { return sum == 0 ? 0 : gain * sum / sampleFrequency; };
    // A gain of 0.5 and a sum of 200 at 100 Hz give an area of 1.
    stats.AreaBelow = area(stats.SumBelow);
    stats.AreaBetween = area(stats.SumBetween);
    stats.AreaAbove = area(stats.SumAbove);
    stats.Complete = true;
}

} // namespace somniva
