// The limb movements of a report period: by kind, by sleep stage, and as periodic (PLM) sequences,
// which are runs of four or more movements that start 5 to 90 seconds apart.
#pragma once

#include "somniva/report/statistics/event_rates.h"

namespace somniva {

struct TLmStageRow {
    int Count = 0;
    float Percent = 0;           // of all movements
    float LMI = 0;               // per hour of the row's stages
    float PlusA = 0, MinusA = 0; // with and without arousal, in percent of Count
};

// W, 1, 2, slow-wave sleep and R, then TST and TIB.
using TLmStageRows = std::array<TLmStageRow, std::size(ReportedStages) + 2>;

struct TLimbMovementStats : TEventRates {
    std::array<int, lkNoArousal + 1> KindCount{};
    TLmStageRows Rows{}; // all 0 without a stage block
    int Sequences = 0;
    float SeqPlusAPct = 0, SeqMinusAPct = 0; // within sequences, in percent of all movements
    float MeanInterval = 0;                  // within sequences, in seconds
};

TLimbMovementStats ComputeLimbMovementStats(const TLimbMovementBlock& block,
                                            const TReportInfo& info, const TStageBlock* stages,
                                            const TSleepTimes& times);

// The movements of sequences that fall in sleep, per hour of sleep. Only those count that were
// scored as with or without arousal.
struct TPlmIndex {
    float PlmItst = 0, PlmItstPlusA = 0;
};

TPlmIndex ComputePlmIndexTst(const TLimbMovementBlock& block, const TReportInfo& info,
                             const TStageBlock& stages, const TSleepTimes& times);

} // namespace somniva
