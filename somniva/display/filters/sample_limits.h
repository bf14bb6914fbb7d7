// From a computed value to a 16-bit sample. The range is symmetric, so that every sample can be
// negated. These run once for each sample, hence inline.
#pragma once

#include <cmath>
#include <cstdint>

namespace somniva {

inline constexpr int MaxSample = 32767;

// An unstable filter ends up with values that are no numbers; they count as 0.
inline double LimitToSample(double value)
{
    if (std::fabs(value) <= MaxSample) [[likely]]
        return value;
    return std::isnan(value) ? 0 : std::copysign(MaxSample, value);
}

// Halves go to the even neighbour.
inline std::int16_t RoundToSample(double value)
{
    return static_cast<std::int16_t>(std::rint(LimitToSample(value)));
}

inline std::int16_t TruncToSample(double value)
{
    return static_cast<std::int16_t>(LimitToSample(value));
}

// On a flat signal a history decays into the subnormal numbers and stays there, where arithmetic
// is many times slower.
inline void DropIfNegligible(double& history)
{
    if (std::fabs(history) < 1e-30)
        history = 0;
}

} // namespace somniva
