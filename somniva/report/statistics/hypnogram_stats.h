// The epochs of a report period counted by stage, and the sleep times that follow from them.
#pragma once

#include "somniva/recording/event_blocks.h"
#include "somniva/report/statistics/report_info.h"

#include <array>
#include <optional>

namespace somniva {

enum TStageIndex { siUnscored, siWake, siStage1, siStage2, siStage3, siStage4, siRem, siMovement };
inline constexpr int StageIndexCount = siMovement + 1;

template <class Value>
using TPerStage = std::array<Value, StageIndexCount>;

// Stage 1 does not count as sleep.
inline constexpr TStageIndex SleepStages[] = {siStage2, siStage3, siStage4, siRem};
// Reports take stages 3 and 4 together, under the index of stage 3.
inline constexpr TStageIndex siSlowWave = siStage3;
inline constexpr TStageIndex ReportedStages[] = {siWake, siStage1, siStage2, siSlowWave, siRem};

TStageIndex StageIndexOf(TSleepStage stage);
bool IsSleep(TStageIndex stage);

struct THypnogramStats {
    int FirstEpoch = 0, LastEpoch = -1;
    TPerStage<int> Count{};
    TPerStage<int> FirstOf{}, LastOf{}; // epochs, -1 when there is none
    TPerStage<TPerStage<int>> Shifts{}; // by the stage of an epoch and that of the next
    TPerStage<int> BeforeOnset{}, AfterSleep{};

    int Epochs() const { return LastEpoch - FirstEpoch + 1; }
};

// Empty when the period has fewer than two epochs or does not lie within the block.
std::optional<THypnogramStats> ComputeHypnogramStats(const TStageBlock& block,
                                                     const TReportInfo& info);

// In seconds. All is 0 where there are no stages to go by.
struct TSleepTimes {
    std::int64_t TIB = 0; // time in bed: the period
    std::int64_t TSP = 0; // total sleep period: from the first sleep epoch to the last
    std::int64_t TST = 0; // total sleep time
    // Negative without sleep, and REMLAT without REM sleep too.
    std::int64_t SOLAT = 0, REMLAT = 0, WASO = 0;
    // Of the reported stages. The time is within the sleep period, if there is one.
    TPerStage<std::int64_t> StageTime{};
    TPerStage<int> ShiftsToW{};
    int Movements = 0, MovementShiftsToW = 0; // epochs
};

TSleepTimes ComputeSleepTimes(const THypnogramStats& stats);

} // namespace somniva
