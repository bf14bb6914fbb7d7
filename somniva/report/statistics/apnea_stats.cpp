/*
 * Counts the apneas of the period by kind and sums up their durations, on top of the rates from
 * ComputeEventRates.
 */
#include "somniva/report/statistics/apnea_stats.h"

#include <algorithm>

namespace somniva {

TApneaStats ComputeApneaStats(const TApneaBlock& block, const TReportInfo& info,
                              const TSleepTimes& times)
{
    const auto apneas = block.InRange(info.PeriodStart, info.PeriodEnd);
    TApneaStats stats{ComputeEventRates(apneas, info, times)};
    // From here on there must be an item: minmax needs one, and the mean divides by the count.
    if (apneas.empty())
        return stats;

    // Whole hundredths add up without rounding: 1250 and 2000 give 32.5 s in total and 16.25 s on
    // average.
    std::int64_t hundredths = 0;
    for (const TApneaItem& apnea : apneas) {
        ++stats.KindCount[apnea.Kind <= akHypopnea ? apnea.Kind : akUnknown];
        hundredths += apnea.DurationHundredths;
    }
    const auto [shortest, longest] = std::ranges::minmax(apneas, {}, &TApneaItem::Duration);
    stats.TotalDuration = hundredths / 100.0L;
    stats.MeanDuration = hundredths / (100.0L * stats.Count);
    stats.MinDuration = shortest.Duration();
    stats.MaxDuration = longest.Duration();
    return stats;
}

} // namespace somniva
