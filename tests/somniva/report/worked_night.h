// One scored hour, small enough to work its report out by hand.
#pragma once

#include "somniva/report/text/sleep_report.h"
#include "somniva/support/texts.h"

#include <initializer_list>
#include <utility>

namespace somniva {

inline TStageBlock Runs(std::initializer_list<std::pair<char, int>> runs)
{
    std::string stages;
    for (const auto& [stage, epochs] : runs)
        stages.append(epochs, stage);
    return TStageBlock(stages);
}

template <class Block>
Block By(std::string_view scorer, Block block)
{
    block.SetName(std::string(scorer));
    return block;
}

struct WorkedNight {
    TReportInfo Info{.Patient = "Ward 3 1234560 De Vries v 29.02.1960",
                     .RecordingFiles = "NIGHT01.*",
                     .RecordingStart = {{1, 3, 2023}, {23, 30, 0}},
                     .RecordingSeconds = 3600,
                     .PeriodEnd = 3600};
    // clang-format off
    // Sleep runs from epoch 14 to epoch 109, and 88 of those 96 are asleep.
    TStageBlock Stages = By("Jones using SOMNIVA", Runs({
        {'W', 10}, {'1', 4}, {'2', 30}, {'w', 2}, {'1', 2}, {'3', 10}, {'4', 10}, {'W', 1},
        {'M', 1}, {'W', 1}, {'2', 9}, {'r', 20}, {'M', 1}, {'2', 9}, {'W', 8}, {'M', 1}}));
    TApneaBlock Apneas = By("JONES using SOMNIVA", TApneaBlock{
        {600, 10, akObstructive}, {900, 20.5, akObstructive}, {1500, 15, akCentral},
        {2400, 12, akHypopnea}});
    // One in W, a sequence in stage 2, and one each in stages 3, 4 and R.
    TLimbMovementBlock Movements = By("JONES using SOMNIVA", TLimbMovementBlock{
        {100, 1, lkLeft},
        {500, 1, lkArousal}, {520, 1, lkNoArousal}, {540, 1, lkArousal}, {570, 1, lkRight},
        {1500, 1, lkBoth}, {1800, 1, lkNoArousal}, {2500, 1, lkArousal}});
    // clang-format on

    std::vector<TTableRecord> Records() const
    {
        const TEventBlock* blocks[] = {&Stages, &Apneas, &Movements};
        return MakeSleepReport(blocks, Info, {})->Records;
    }
};

} // namespace somniva
