/*
 * Invents a night: its sleep stages, snoring, apneas, leg movements and notes, and two sets of
 * scorings made from them. PlanNight lays down the stages first, and the later steps read them to
 * decide what may happen when. The steps share one random generator with a fixed seed, so the same
 * length gives the same night, and an added, dropped or moved draw changes what follows it.
 * AutomaticAnalysis starts from the finished plan and distorts it with a generator of its own.
 */
#include "tools/night/night_plan.h"

#include "tools/night/random.h"

#include <algorithm>
#include <cmath>

namespace night {
namespace {

using namespace somniva;

// One sleep cycle. As the night goes on, deep sleep gives way to light sleep and REM.
constexpr struct {
    TSleepStage Stage;
    // Length in the first cycle and the change with each further one. Stage 4 goes 52, 30, 8 and
    // then stays at 0 because negative lengths count as none, while the W that starts at -1 first
    // appears in the third cycle.
    int Epochs, MorePerCycle;
} Cycle[] = {
    {'1', 7, 0},  {'2', 32, 2}, {'3', 16, -3}, {'4', 52, -22}, {'3', 6, -2},
    {'M', 1, 0},  {'2', 14, 8}, {'W', -1, 1},  {'1', -2, 2},   {'2', 16, 6},
    {'R', 18, 9}, {'M', 1, 0},  {'W', 3, 2},
};

// The night in eighths: apneas and loud snoring come while lying on the back, periodic leg
// movements at other times.
enum class Habit { Quiet, OnTheBack, Kicking };
constexpr Habit Habits[] = {Habit::Quiet,   Habit::Kicking,   Habit::OnTheBack, Habit::Quiet,
                            Habit::Kicking, Habit::OnTheBack, Habit::OnTheBack, Habit::Quiet};

int Seconds(const NightPlan& plan)
{
    return plan.Epochs * EpochSeconds;
}

Habit HabitAt(const NightPlan& plan, double time)
{
    // The time must lie before the end of the night, or the index leaves the table. In a night of
    // 28800 seconds an eighth is 3600, so 7200 gives entry 2, on the back.
    return Habits[static_cast<int>(time * std::size(Habits) / Seconds(plan))];
}

// Whether the epochs from one time to the other all have one of the given stages. With both times
// equal it asks about a single epoch.
bool IsIn(const NightPlan& plan, std::string_view stages, double from, double to)
{
    return std::ranges::all_of(plan.Stages.InRange(from, to), [&](const TStageItem& epoch) {
        return stages.find(epoch.Stage) != stages.npos;
    });
}

std::string Hypnogram(int epochs, Random& random)
{
    // Shortens the cycles of a night under 240 epochs, so that a brief one still passes through
    // various stages: 120 epochs halve them.
    const double pace = std::min(1.0, epochs / 240.0);
    const int awake = std::min(24, epochs / 12);
    std::string stages(awake, 'W');
    for (int cycle = 0; std::ssize(stages) < epochs; ++cycle) {
        for (const auto& part : Cycle) {
            // The lengths start over after five cycles.
            const int usual = std::max(0, part.Epochs + part.MorePerCycle * (cycle % 5));
            // Rounding up keeps at least one epoch of each part that is not 0, so the loop always
            // gets on.
            stages.append(std::ceil(usual * pace * random.Between(0.8, 1.15)), part.Stage);
        }
    }
    // Cuts off what the last cycle has too much, and then makes the end as wakeful as the
    // beginning. The result has exactly the wanted number of epochs.
    stages.resize(epochs - awake);
    stages.resize(epochs, 'W');
    return stages;
}

std::string Snoring(const NightPlan& plan)
{
    std::string levels;
    for (int time = 0; time < Seconds(plan); time += EpochSeconds) {
        const bool loud = HabitAt(plan, time) == Habit::OnTheBack && IsIn(plan, "234", time, time);
        // One letter for each epoch, in the form of sleep stages so that a TStageBlock can hold
        // it.
        levels += loud ? '4' : IsIn(plan, "34", time, time) ? '2' : 'W';
    }
    return levels;
}

void PlanApneas(NightPlan& plan, Random& random)
{
    // Repeated entries are weights: half are obstructive, a quarter hypopneas.
    constexpr TApneaKind Kinds[] = {akObstructive, akObstructive, akObstructive, akObstructive,
                                    akHypopnea,    akHypopnea,    akCentral,     akMixed};
    for (double time = 0; time < Seconds(plan); time += random.Between(35, 80)) {
        const double duration = random.Between(12, 38);
        const double chance = HabitAt(plan, time) == Habit::OnTheBack ? 0.85
                              : IsIn(plan, "R", time, time)           ? 0.25
                                                                      : 0.02;
        // The whole apnea must fit into light sleep or REM. Chance draws only if it does, so
        // swapping the two conditions would change the rest of the night.
        if (IsIn(plan, "12R", time, time + duration) && random.Chance(chance)) {
            const auto kind = Kinds[static_cast<int>(random.Between(0, std::size(Kinds)))];
            plan.Apneas.Insert({time, duration, kind});
            // The next pause counts from the end of this apnea, so two never overlap.
            time += duration;
        }
    }
}

void PlanMovements(NightPlan& plan, Random& random)
{
    for (double time = 0; time < Seconds(plan); time += random.Between(20, 40)) {
        const bool periodic =
            HabitAt(plan, time) == Habit::Kicking && IsIn(plan, "123", time, time);
        // Five seconds leave room for the longest movement of 3.5 before the night ends.
        if (!random.Chance(periodic ? 1 : 0.015) || time + 5 > Seconds(plan))
            continue;
        const double duration = random.Between(0.8, 3.5);
        plan.Movements.Insert({time, duration, random.Chance(0.3) ? lkArousal : lkNoArousal});
        // Now and then a longer pause breaks up a series.
        if (random.Chance(0.04))
            time += random.Between(120, 400);
    }
}

void PlanNotes(NightPlan& plan)
{
    const std::string_view stages = plan.Stages.Stages().substr(0, plan.Epochs);
    // At most half the waking time at either end, so both notes fall while awake. With 48 epochs
    // that is 2 of 4.
    const int margin = std::min(4, plan.Epochs / 24) * EpochSeconds;
    plan.Annotations.Insert({1.0L * margin, "IN BED by DEMO"});
    plan.Annotations.Insert({1.0L * Seconds(plan) - margin, "OUT OF BED by DEMO"});
    // Stops an epoch early because HabitAt is also asked about the next one.
    for (int time = 10; time + EpochSeconds < Seconds(plan); time += EpochSeconds) {
        const int next = time + EpochSeconds;
        if (HabitAt(plan, time) != Habit::OnTheBack && HabitAt(plan, next) == Habit::OnTheBack)
            plan.Annotations.Insert({1.0L * next, "Turns onto the back"});
    }
    // Looks from a third of the night on for a movement with five waking epochs after it, and puts
    // the note in the middle of the second of these.
    if (const auto wake = stages.find("MWWWWW", stages.size() / 3); wake != stages.npos)
        plan.Annotations.Insert({(wake + 2.5L) * EpochSeconds, "W.C. by DEMO"});

    // The first REM period is the marked one.
    if (const auto first = stages.find('R'); first != stages.npos) {
        // The search finds no end if REM lasts to the last epoch, so the length of the night takes
        // its place.
        const auto end = std::min(stages.find_first_not_of('R', first), stages.size());
        plan.Periods.Insert({1.0L * first * EpochSeconds, 1.0L * (end - first) * EpochSeconds});
    }
}

// Misses some of the items and is a little off with the others.
template <class Block>
Block Detected(const Block& truth, double error, Random& random)
{
    Block found;
    for (const auto& item : truth.Items()) {
        const Extended early = random.Between(0, error), late = random.Between(0, error);
        // An item at 100 lasting 20, with early 1 and late 0.5, is found at 99 lasting 21.5. About
        // one in ten is left out.
        if (random.Chance(0.9))
            found.Insert({item.Time() - early, item.Duration() + early + late, item.Kind});
    }
    return found;
}

} // namespace

NightPlan PlanNight(int minutes)
{
    Random random(1);
    // Whole epochs only; a remainder is dropped.
    NightPlan plan = {.Epochs = minutes * 60 / EpochSeconds};
    plan.Stages = TStageBlock(Hypnogram(plan.Epochs, random));
    plan.Snoring = TStageBlock(Snoring(plan));
    PlanApneas(plan, random);
    PlanMovements(plan, random);
    PlanNotes(plan);
    return plan;
}

std::vector<Scoring> ManualScorings(const NightPlan& plan)
{
    const std::string demo = "DEMO using SOMNIVA";
    return {{demo, plan.Stages},      {demo, plan.Apneas},  {demo, plan.Movements},
            {demo, plan.Annotations}, {demo, plan.Periods}, {"SNORE using SOMNIVA", plan.Snoring}};
}

std::vector<Scoring> AutomaticAnalysis(const NightPlan& plan)
{
    Random random(2);
    // It notices some of the changes of stage an epoch late.
    std::string stages;
    // Inside a stage the epoch before is the same, so a late look shows only at a change. It reads
    // the plan and not the new text, so a delay never grows beyond one epoch.
    for (int epoch = 0; epoch < plan.Epochs; ++epoch)
        stages += plan.Stages.StageOf(epoch > 0 && random.Chance(0.5) ? epoch - 1 : epoch);
    const std::string label = "AUTO demonstration analysis";
    // Braces evaluate from left to right, so apneas draw before movements and the result can be
    // repeated.
    return {{label, TStageBlock(stages)},
            {label, Detected(plan.Apneas, 1.5, random)},
            {label, Detected(plan.Movements, 0.3, random)}};
}

} // namespace night
