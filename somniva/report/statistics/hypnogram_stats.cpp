/*
 * Turns the stages of a period into counts per stage, and those into sleep times.
 * ComputeHypnogramStats checks the period and makes one pass over its epochs; ComputeSleepTimes
 * works from the counts alone and does not read the block again. Epochs are numbered from the
 * start of the recording, not of the period.
 */
#include "somniva/report/statistics/hypnogram_stats.h"

#include "somniva/support/texts.h"

#include <algorithm>
#include <limits>

namespace somniva {
namespace {

void ClearHypnogramStats(THypnogramStats& stats)
{
    stats = {};
    // Epoch 0 is a real epoch, so "none" needs another value.
    stats.FirstOf.fill(-1);
    stats.LastOf.fill(-1);
}

void CountEpochs(const TStageBlock& block, THypnogramStats& stats)
{
    bool sleepHasBegun = false;
    TStageIndex previous = siUnscored;
    for (int epoch = stats.FirstEpoch; epoch <= stats.LastEpoch; ++epoch) {
        const TStageIndex stage = StageIndexOf(block.StageOf(epoch));
        ++stats.Count[stage];
        // Counts every epoch but is cleared at each sleep epoch, so what remains at the end
        // follows the last sleep. For W 2 W 2 W W that is two epochs of W.
        ++stats.AfterSleep[stage];
        if (IsSleep(stage)) {
            sleepHasBegun = true;
            stats.AfterSleep = {};
        }
        if (!sleepHasBegun)
            ++stats.BeforeOnset[stage];
        if (stage != siUnscored) {
            if (stats.FirstOf[stage] < 0)
                stats.FirstOf[stage] = epoch;
            stats.LastOf[stage] = epoch;
            // Two epochs of the same stage count as well, as in Shifts[siWake][siWake]. An
            // unscored epoch breaks the chain on both sides.
            if (previous != siUnscored)
                ++stats.Shifts[previous][stage];
        }
        previous = stage;
    }
}

std::int64_t SecondsOf(int epochs)
{
    return std::int64_t{epochs} * EpochSeconds;
}

} // namespace

TStageIndex StageIndexOf(TSleepStage stage)
{
    // The position of a letter is its TStageIndex, so the order has to follow the enumeration. A
    // character that is not listed counts as unscored.
    constexpr std::string_view Letters = " W1234RM";
    const std::size_t index = Letters.find(UpperCase({&stage, 1}));
    return index == Letters.npos ? siUnscored : static_cast<TStageIndex>(index);
}

bool IsSleep(TStageIndex stage)
{
    return std::ranges::count(SleepStages, stage) > 0;
}

std::optional<THypnogramStats> ComputeHypnogramStats(const TStageBlock& block,
                                                     const TReportInfo& info)
{
    THypnogramStats stats;
    ClearHypnogramStats(stats);
    stats.FirstEpoch = Round(info.PeriodStart / Extended{EpochSeconds});
    // The last epoch is inclusive: bounds at epochs 10 and 14 give epochs 10 to 13.
    stats.LastEpoch = Round(info.PeriodEnd / Extended{EpochSeconds}) - 1;
    // Checked before the counting, so that StageOf is asked only about epochs within the block.
    if (stats.FirstEpoch < 0 || stats.Epochs() < 2 || stats.LastEpoch >= block.EpochCount())
        return std::nullopt;
    CountEpochs(block, stats);
    return stats;
}

TSleepTimes ComputeSleepTimes(const THypnogramStats& stats)
{
    TSleepTimes times{.TIB = SecondsOf(stats.Epochs()), .SOLAT = -1, .REMLAT = -1, .WASO = -1};
    int onset = std::numeric_limits<int>::max(), lastSleep = 0;
    for (const TStageIndex stage : SleepStages) {
        if (stats.Count[stage] == 0)
            continue;
        onset = std::min(onset, stats.FirstOf[stage]);
        lastSleep = std::max(lastSleep, stats.LastOf[stage]);
        times.TST += SecondsOf(stats.Count[stage]);
    }

    const bool slept = times.TST > 0;
    const auto epochsOf = [&](TStageIndex stage) {
        // Without sleep, BeforeOnset and AfterSleep both hold every epoch, and taking them off
        // would make the result negative.
        const int outside = slept ? stats.BeforeOnset[stage] + stats.AfterSleep[stage] : 0;
        return stats.Count[stage] - outside;
    };
    if (slept) {
        // Both ends belong to the sleep period: sleep from epoch 10 to epoch 19 makes 10 epochs.
        times.TSP = SecondsOf(lastSleep + 1 - onset);
        times.SOLAT = SecondsOf(onset - stats.FirstEpoch);
        // Without REM sleep FirstOf is -1, which makes this negative whatever the onset.
        times.REMLAT = SecondsOf(stats.FirstOf[siRem] - onset);
        times.WASO = SecondsOf(epochsOf(siWake));
    }
    for (const TStageIndex stage : ReportedStages) {
        times.StageTime[stage] = SecondsOf(epochsOf(stage));
        times.ShiftsToW[stage] = stats.Shifts[stage][siWake];
    }
    // The loop has filled the slow-wave entry from stage 3 alone, so stage 4 is added here.
    times.StageTime[siSlowWave] += SecondsOf(epochsOf(siStage4));
    times.ShiftsToW[siSlowWave] += stats.Shifts[siStage4][siWake];
    times.Movements = epochsOf(siMovement);
    times.MovementShiftsToW = stats.Shifts[siMovement][siWake];
    return times;
}

} // namespace somniva
