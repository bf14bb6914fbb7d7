// The building blocks of invented signals. Each call of a generator gives its next sample.
#pragma once

#include "tools/night/random.h"

#include <cmath>
#include <numbers>

namespace night {

inline double Wave(double cycles)
{
    return std::sin(2 * std::numbers::pi * cycles);
}

// Rises from 0 to 1 and falls back between `start` and `start + duration`; 0 elsewhere.
inline double Swell(double time, double start, double duration)
{
    return time > start && time < start + duration ? Wave((time - start) / duration / 2) : 0;
}

// Noise in a band around one frequency, with standard deviation 1.
class Rhythm {
public:
    Rhythm(double hertz, double bandwidth, int samplesPerSecond, std::uint64_t seed) : random(seed)
    {
        const double radius = std::exp(-std::numbers::pi * bandwidth / samplesPerSecond);
        a1 = 2 * radius * std::cos(2 * std::numbers::pi * hertz / samplesPerSecond);
        a2 = -radius * radius;
        gain = std::sqrt((1 + a2) * ((1 - a2) * (1 - a2) - a1 * a1) / (1 - a2));
    }

    double operator()()
    {
        const double next = a1 * last + a2 * beforeLast + gain * random.Noise();
        beforeLast = last;
        return last = next;
    }

private:
    Random random;
    double a1, a2, gain;
    double last = 0, beforeLast = 0;
};

// Follows a value that jumps, so that a signal does not.
class Glide {
public:
    Glide(double seconds, int samplesPerSecond) : step(1 / (1 + seconds * samplesPerSecond)) {}

    double Towards(double goal)
    {
        // Arriving keeps the value from sinking into the tiny numbers that processors are slow at.
        const double gap = goal - value;
        return value += std::fabs(gap) < 1e-6 ? gap : gap * step;
    }

private:
    double step, value = 0;
};

} // namespace night
