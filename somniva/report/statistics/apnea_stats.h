// The apneas of a report period: how many, of what kinds and how long.
#pragma once

#include "somniva/report/statistics/event_rates.h"

namespace somniva {

struct TApneaStats : TEventRates {
    std::array<int, akHypopnea + 1> KindCount{};
    Extended TotalDuration = 0, MeanDuration = 0, MinDuration = 0, MaxDuration = 0; // seconds
};

TApneaStats ComputeApneaStats(const TApneaBlock& block, const TReportInfo& info,
                              const TSleepTimes& times);

} // namespace somniva
