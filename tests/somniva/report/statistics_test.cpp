/*
 * Feeds small hand-made blocks to the Compute functions and checks the numbers that come back. A
 * period in seconds selects the epochs and events that count, and the indices are rates per hour.
 * The last test takes a period of no length, where a division by zero hours would give infinity or
 * NaN instead of 0.
 */
#include "somniva/report/statistics/apnea_stats.h"
#include "somniva/report/statistics/limb_movement_stats.h"

#include <gmock/gmock.h>

namespace somniva {
namespace {

using testing::ElementsAre;

TEST(HypnogramStats, ThePeriodIsRoundedToAtLeastTwoEpochsWithinTheBlock)
{
    const struct {
        int start, end;
        // First and last epoch, both inclusive. Halves go to the even epoch: 45..135 seconds is
        // 1.5..4.5 epochs, rounded to 2..4, so the last one inside is 3.
        std::optional<std::pair<int, int>> epochs;
    } cases[] = {
        {0, 30, {}},   {0, 45, {{0, 1}}},       {15, 90, {{0, 2}}}, {45, 135, {{2, 3}}},
        {-30, 90, {}}, {0, 86400, {{0, 2879}}}, {0, 86430, {}},     {600, 600, {}},
    };
    for (const auto& c : cases) {
        const auto stats =
            ComputeHypnogramStats(TStageBlock(), {.PeriodStart = c.start, .PeriodEnd = c.end});
        EXPECT_EQ(stats ? std::optional(std::pair(stats->FirstEpoch, stats->LastEpoch))
                        : std::nullopt,
                  c.epochs)
            << c.start << ".." << c.end;
    }
}

TEST(HypnogramStats, AnEpochThatIsNotScoredBreaksAShift)
{
    const auto stats = ComputeHypnogramStats(TStageBlock("2 W2?W2W"), {.PeriodEnd = 240});
    EXPECT_EQ(ComputeSleepTimes(stats.value()).ShiftsToW[siStage2], 1);
}

TEST(PlmSequences, RunsNeedFourMovementsFiveToNinetySecondsApart)
{
    // Decimal onsets are not exact in binary, so 6.07 - 1.07 may miss 5 by a rounding error and
    // must still pass the limit. The gap between two sequences stays out of the mean: intervals of
    // 10 and 20 give 15.
    const struct {
        std::vector<double> onsets;
        int sequences;
        float interval;
    } cases[] = {
        {{0, 5, 10, 15}, 1, 5},
        {{1.07, 6.07, 11.07, 16.07}, 1, 5},
        {{38.29, 128.29, 218.29, 308.29}, 1, 90},
        {{0, 90.01, 180.02, 270.03}, 0, 0},
        {{0, 10, 20}, 0, 0},
        {{0, 4.99, 14.99, 24.99, 34.99}, 1, 10},
        {{0, 10, 20, 30, 500, 520, 540, 560}, 2, 15},
    };
    for (const auto& c : cases) {
        TLimbMovementBlock block;
        for (const double onset : c.onsets)
            block.Insert({onset, 1, lkArousal});
        const auto stats = ComputeLimbMovementStats(block, {.PeriodEnd = 3600}, nullptr, {});
        EXPECT_EQ(stats.Sequences, c.sequences) << testing::PrintToString(c.onsets);
        EXPECT_EQ(stats.MeanInterval, c.interval) << testing::PrintToString(c.onsets);
    }
}

TEST(PlmSequences, OnlyMovementsInSleepMakeTheIndex)
{
    const TLimbMovementBlock block{
        {10, 1, lkArousal}, {40, 1, lkArousal}, {70, 1, lkArousal}, {100, 1, lkNoArousal}};
    // Stage 1 does not count as sleep here. The movements at 70 in stage 2 and at 100 in R remain,
    // 2 in 60 seconds or 120 an hour, and the one with an arousal makes 60.
    const TPlmIndex index =
        ComputePlmIndexTst(block, {.PeriodEnd = 120}, TStageBlock("W12R"), {.TST = 60});
    EXPECT_EQ(index.PlmItst, 120);
    EXPECT_EQ(index.PlmItstPlusA, 60);
}

TEST(EventStats, ForeignKindsAreUnknownAndAnEmptyPeriodHasNoIndex)
{
    const TReportInfo instant{.PeriodStart = 90000, .PeriodEnd = 90000};
    const TApneaStats apneas = ComputeApneaStats({{90000, 10, TApneaKind{5}}}, instant, {});
    EXPECT_THAT(apneas.KindCount, ElementsAre(0, 0, 0, 1, 0));
    EXPECT_EQ(apneas.IndexReport + apneas.IndexTSP + apneas.IndexTST + apneas.IndexScore, 0);

    const TStageBlock oneDay;
    // The onset falls in epoch 3000, past the 2880 of a day, and the movement is counted all the
    // same.
    const TLimbMovementStats movements =
        ComputeLimbMovementStats({{90000, 1, TLimbMovementKind{200}}}, instant, &oneDay, {});
    EXPECT_THAT(movements.KindCount, ElementsAre(0, 0, 0, 1, 0, 0));
    EXPECT_EQ(movements.Rows.back().Count, 1);
    EXPECT_EQ(movements.Rows.back().LMI, 0);
}

} // namespace
} // namespace somniva
