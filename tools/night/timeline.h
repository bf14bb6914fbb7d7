// The state of the sleeper's body, ten times a second, as it follows from a night's plan.
#pragma once

#include "tools/night/night_plan.h"

#include <vector>

namespace night {

struct Moment {
    somniva::TSleepStage Stage = 'W';
    bool Aroused = false;
    bool Kicking = false;
    float Airflow = 1, Effort = 1; // 1 is quiet breathing
    bool Obstructed = false;       // chest and belly then move against each other
    float Snoring = 0;             // 1 is loud
    float Saturation = 0;          // percent
};

class Timeline {
public:
    explicit Timeline(const NightPlan& plan);

    const Moment& At(double seconds) const
    {
        return moments[static_cast<std::size_t>(seconds * MomentsPerSecond)];
    }

private:
    static constexpr int MomentsPerSecond = 10;

    std::span<Moment> During(somniva::Extended start, somniva::Extended duration);
    void AddApnea(const somniva::TApneaItem& apnea);
    void DeriveSaturation();

    std::vector<Moment> moments;
};

} // namespace night
