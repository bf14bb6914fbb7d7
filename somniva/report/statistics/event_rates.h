// How often apneas or limb movements occur in a report period.
#pragma once

#include "somniva/report/statistics/hypnogram_stats.h"

#include <span>

namespace somniva {

// The indices are events per hour, and 0 where the time that they refer to is.
struct TEventRates {
    int Count = 0;
    float IndexReport = 0, IndexTSP = 0, IndexTST = 0;
    float IndexScore = 0; // of the score period, from the first event's start to the last one's
};

template <class Item>
TEventRates ComputeEventRates(std::span<const Item> events, const TReportInfo& info,
                              const TSleepTimes& times)
{
    if (events.empty())
        return {};
    const int count = static_cast<int>(events.size());
    const auto index = [&](Extended seconds) {
        return static_cast<float>(PerHour(count, seconds));
    };
    return {.Count = count,
            .IndexReport = index(info.PeriodSeconds()),
            .IndexTSP = index(times.TSP),
            .IndexTST = index(times.TST),
            .IndexScore =
                index((events.back().Hundredths() - events.front().Hundredths()) / 100.0L)};
}

} // namespace somniva
