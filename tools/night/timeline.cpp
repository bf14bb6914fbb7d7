/*
 * Spreads a night's plan over a row of moments, ten a second, that signals can look up by time.
 * Stages and snoring fill whole epochs first, then apneas and movements overwrite the spans they
 * cover, and where spans overlap the later write wins. Saturation is derived last, because it
 * needs the finished airflow.
 */
#include "tools/night/timeline.h"

#include <algorithm>

namespace night {

using namespace somniva;

Timeline::Timeline(const NightPlan& plan) : moments(plan.Epochs * EpochSeconds * MomentsPerSecond)
{
    for (int epoch = 0; epoch < plan.Epochs; ++epoch) {
        const TSleepStage snoring = plan.Snoring.StageOf(epoch);
        for (Moment& moment : During(epoch * EpochSeconds, EpochSeconds)) {
            moment.Stage = plan.Stages.StageOf(epoch);
            moment.Snoring = snoring == '4' ? 1 : snoring == '2' ? 0.3F : 0;
        }
    }
    for (const TApneaItem& apnea : plan.Apneas.Items())
        AddApnea(apnea);
    for (const TLimbMovementItem& movement : plan.Movements.Items()) {
        for (Moment& moment : During(movement.Time(), movement.Duration()))
            moment.Kicking = true;
        // A movement of another kind gets a duration of 0, so the span is empty and nobody is
        // aroused.
        for (Moment& moment : During(movement.Time() + 0.5, movement.Kind == lkArousal ? 4 : 0))
            moment.Aroused = true;
    }
    DeriveSaturation();
}

// Both ends are capped at the night's length, so an event that runs past it is cut short.
std::span<Moment> Timeline::During(Extended start, Extended duration)
{
    const auto at = [&](Extended time) {
        return moments.begin() +
               std::min<std::size_t>(Round(time * MomentsPerSecond), moments.size());
    };
    return {at(start), at(start + duration)};
}

void Timeline::AddApnea(const TApneaItem& apnea)
{
    for (Moment& moment : During(apnea.Time(), apnea.Duration())) {
        moment.Airflow = apnea.Kind == akHypopnea ? 0.4F : 0.03F;
        moment.Effort = 0.65F;
        moment.Obstructed = apnea.Kind != akHypopnea;
    }
    // The part without effort comes first. A mixed apnea of 20 s at 100 s has effort 0.03 until
    // 110 s, 0.65 until 120 s and 1.6 until 129 s.
    const Extended share = apnea.Kind == akCentral ? 1 : apnea.Kind == akMixed ? 0.5 : 0;
    for (Moment& moment : During(apnea.Time(), apnea.Duration() * share))
        moment.Effort = 0.03F;

    // It ends with an arousal and a few deep breaths.
    const Extended end = apnea.Time() + apnea.Duration();
    for (Moment& moment : During(end, 9))
        moment.Airflow = moment.Effort = 1.6F;
    for (Moment& moment : During(end, 4))
        moment.Aroused = true;
}

// The blood needs a while from the lungs to the finger, and recovers faster than it falls.
void Timeline::DeriveSaturation()
{
    constexpr std::size_t Delay = 12 * MomentsPerSecond;
    constexpr float Normal = 96.5F, WithoutAir = 70;
    float saturation = Normal;
    for (std::size_t n = 0; n < moments.size(); ++n) {
        // Capped at 1, so deep breaths cannot lift the goal above normal.
        const float air = n < Delay ? 1 : std::min(moments[n - Delay].Airflow, 1.0F);
        const float goal = WithoutAir + (Normal - WithoutAir) * air;
        const float seconds = goal < saturation ? 50 : 6;
        // Closes a fixed share of the gap per moment, 1/500 when falling. After 20 s of airflow
        // 0.03 the goal is 70.8, and 96.5 has dropped to about 88.
        saturation += (goal - saturation) / (seconds * MomentsPerSecond);
        moments[n].Saturation = saturation;
    }
}

} // namespace night
