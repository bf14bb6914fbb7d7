// What happens in an invented night. It is at once the night's true scoring and the script that
// its signals follow.
#pragma once

#include "somniva/recording/event_blocks.h"
#include "tools/night/scoring_writer.h"

#include <vector>

namespace night {

struct NightPlan {
    int Epochs = 0;
    somniva::TStageBlock Stages;
    somniva::TStageBlock Snoring; // W for none, 2 for soft, 4 for loud
    somniva::TApneaBlock Apneas;
    somniva::TLimbMovementBlock Movements;
    somniva::TAnnotationBlock Annotations;
    somniva::TMarkedPeriodBlock Periods;
};

// The same night for the same length. One of less than two hours has its sleep cycle shortened, so
// that half an hour already holds something of everything.
NightPlan PlanNight(int minutes);

// By the scorers DEMO and SNORE.
std::vector<Scoring> ManualScorings(const NightPlan& plan);
// Stages, apneas and limb movements with the mistakes that a program makes.
std::vector<Scoring> AutomaticAnalysis(const NightPlan& plan);

} // namespace night
