/*
 * Derives the limb movement figures of a period: rates, counts by kind, a table by sleep stage and
 * the periodic sequences. FindPlmSequences cuts the movements into runs for both
 * ComputePlmSequences and ComputePlmIndexTst, while TTally does the counting for the table and the
 * sequences. The movements are passed on as spans, not copies, and are expected in the order of
 * their starts.
 */
#include "somniva/report/statistics/limb_movement_stats.h"

#include <vector>

namespace somniva {
namespace {

using TMovements = std::span<const TLimbMovementItem>;

// In hundredths of a second, so that an interval of exactly 5 or 90 s is never rounded out.
constexpr int ShortestPlmInterval = 500, LongestPlmInterval = 9000;
constexpr std::size_t ShortestPlmSequence = 4;

// Scorers who do not mark sides use "right" and "left" for with and without arousal.
struct TTally {
    int Count = 0, PlusA = 0, MinusA = 0;

    void Add(const TLimbMovementItem& movement)
    {
        ++Count;
        // Each comparison adds 0 or 1. A movement of another kind raises Count alone, so PlusA and
        // MinusA need not add up to Count.
        PlusA += movement.Kind == lkRight || movement.Kind == lkArousal;
        MinusA += movement.Kind == lkLeft || movement.Kind == lkNoArousal;
    }
};

TStageIndex StageAt(const TStageBlock& stages, const TLimbMovementItem& movement)
{
    // Cutting off the fraction gives the epoch in which the movement starts, even if it starts
    // near the end of it.
    return StageIndexOf(stages.StageOf(Trunc(movement.Time() / EpochSeconds)));
}

// Takes the longest run from the front, keeps it if it is long enough, and goes on behind it.
// Starts at 0, 20, 40, 60 and 200 s give one sequence of four; the last movement is a run of its
// own and is dropped. An interval that is too short ends a run just as one that is too long does.
std::vector<TMovements> FindPlmSequences(TMovements movements)
{
    const auto continuesRun = [&](std::size_t i) {
        const std::int64_t interval = movements[i].Hundredths() - movements[i - 1].Hundredths();
        return interval >= ShortestPlmInterval && interval <= LongestPlmInterval;
    };
    std::vector<TMovements> sequences;
    while (!movements.empty()) {
        // The first movement is always part of the run, so `movements` shrinks on each pass and
        // the loop ends.
        std::size_t length = 1;
        while (length < movements.size() && continuesRun(length))
            ++length;
        if (length >= ShortestPlmSequence)
            sequences.push_back(movements.first(length));
        movements = movements.subspan(length);
    }
    return sequences;
}

// Divides by stats.Count, so the event rates must have been filled in before.
void ComputePlmSequences(TMovements movements, TLimbMovementStats& stats)
{
    TTally tally;
    std::int64_t hundredths = 0;
    for (const TMovements sequence : FindPlmSequences(movements)) {
        ++stats.Sequences;
        // From the first start to the last is the sum of all the intervals between them.
        hundredths += sequence.back().Hundredths() - sequence.front().Hundredths();
        for (const TLimbMovementItem& movement : sequence)
            tally.Add(movement);
    }
    stats.SeqPlusAPct = Percentage(tally.PlusA, stats.Count);
    stats.SeqMinusAPct = Percentage(tally.MinusA, stats.Count);
    // A sequence has one interval fewer than it has movements: sequences of 4 and 5 have 9 - 2 =
    // 7. Without sequences the mean stays 0.
    if (const int intervals = tally.Count - stats.Sequences; intervals > 0)
        stats.MeanInterval = hundredths / (100.0L * intervals);
}

TLmStageRows ComputeRows(TMovements movements, const TReportInfo& info, const TStageBlock& stages,
                         const TSleepTimes& times)
{
    TPerStage<TTally> inStage;
    TTally asleep, inBed;
    for (const TLimbMovementItem& movement : movements) {
        const TStageIndex stage = StageAt(stages, movement);
        // Movements in unscored and movement epochs get no row of their own but do count in
        // `inBed`, so the stage rows can add up to less than 100 percent.
        inStage[stage == siStage4 ? siSlowWave : stage].Add(movement);
        if (IsSleep(stage))
            asleep.Add(movement);
        inBed.Add(movement);
    }

    TLmStageRows rows;
    auto row = rows.begin();
    // Fills the next row, so the calls have to follow the row order of TLmStageRows. `inBed` must
    // be complete by then, because each row's Percent divides by it.
    const auto addRow = [&](const TTally& tally, std::int64_t seconds) {
        row->Count = tally.Count;
        row->Percent = Percentage(tally.Count, inBed.Count);
        row->LMI = PerHour(tally.Count, seconds);
        row->PlusA = Percentage(tally.PlusA, tally.Count);
        row->MinusA = Percentage(tally.MinusA, tally.Count);
        ++row;
    };
    for (const TStageIndex stage : ReportedStages)
        addRow(inStage[stage], times.StageTime[stage]);
    addRow(asleep, times.TST);
    addRow(inBed, info.PeriodSeconds());
    return rows;
}

} // namespace

TLimbMovementStats ComputeLimbMovementStats(const TLimbMovementBlock& block,
                                            const TReportInfo& info, const TStageBlock* stages,
                                            const TSleepTimes& times)
{
    const TMovements movements = block.InRange(info.PeriodStart, info.PeriodEnd);
    TLimbMovementStats stats{ComputeEventRates(movements, info, times)};
    // A kind beyond the last known one is counted as unknown, which keeps the index within the
    // array.
    for (const TLimbMovementItem& movement : movements)
        ++stats.KindCount[movement.Kind <= lkNoArousal ? movement.Kind : lkUnknown];
    // Only the rows need the stages; the sequences are found without them.
    if (stages)
        stats.Rows = ComputeRows(movements, info, *stages, times);
    ComputePlmSequences(movements, stats);
    return stats;
}

TPlmIndex ComputePlmIndexTst(const TLimbMovementBlock& block, const TReportInfo& info,
                             const TStageBlock& stages, const TSleepTimes& times)
{
    int plus = 0, minus = 0;
    for (const TMovements sequence :
         FindPlmSequences(block.InRange(info.PeriodStart, info.PeriodEnd))) {
        for (const TLimbMovementItem& movement : sequence) {
            // Tested after the sequences are found, so a movement while awake still holds its
            // sequence together although it is not counted.
            if (!IsSleep(StageAt(stages, movement)))
                continue;
            // Unlike in TTally, right and left do not count here.
            plus += movement.Kind == lkArousal;
            minus += movement.Kind == lkNoArousal;
        }
    }
    return {.PlmItst = static_cast<float>(PerHour(plus + minus, times.TST)),
            .PlmItstPlusA = static_cast<float>(PerHour(plus, times.TST))};
}

} // namespace somniva
