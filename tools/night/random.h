// Random numbers that are the same everywhere, which the standard distributions are not.
#pragma once

#include <cstdint>

namespace night {

class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15) {}

    double Between(double low, double high)
    {
        state = state * 6364136223846793005 + 1442695040888963407;
        return low + (high - low) * static_cast<std::uint32_t>(state >> 32) * 0x1p-32;
    }
    bool Chance(double probability) { return Between(0, 1) < probability; }
    // With mean 0 and standard deviation 1.
    double Noise() { return Between(-1.732, 1.732); }

private:
    std::uint64_t state;
};

} // namespace night
