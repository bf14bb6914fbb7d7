/*
 * Small numeric helpers for signs, bits, powers and tolerant truncation, and a root finder that
 * narrows an interval by false position.
 */
#include "somniva/support/maths.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace somniva {

// Zero counts as positive.
int Sign(float x)
{
    return x >= 0 ? 1 : -1;
}

int CountBits(std::uint8_t b)
{
    return CountBits32(b);
}

int CountBits32(std::int32_t l)
{
    return std::popcount(static_cast<std::uint32_t>(l));
}

Extended Power(Extended base, Extended exponent)
{
    // A zero base gives 0 even for exponent 0, where std::pow would give 1.
    return base == 0 ? 0 : std::pow(base, exponent);
}

Extended Pow10(Extended x)
{
    return Power(10, x);
}

Extended Log10(Extended x)
{
    return std::log10(x);
}

float Tan(float x)
{
    return static_cast<float>(std::tan(Extended{x}));
}

float Cot(float x)
{
    return static_cast<float>(1 / std::tan(Extended{x}));
}

std::int32_t TruncTolerant(float x)
{
    // Nudges the value away from zero so that 2.99999 truncates to 3. From 100000 on, the relative
    // nudge would amount to 1 or more, so a fixed 0.1 is used.
    return Trunc(std::fabs(x) < 100000 ? x * 1.00001L : x + Sign(x) * 0.1L);
}

std::int32_t LongShr(std::int32_t l, int count)
{
    // The sign is kept, so -8 shifted by 1 is -4. Shifting by a negative count or by 32 and more
    // is undefined, hence the clamp.
    return l >> std::clamp(count, 0, 31);
}

bool FindRoot(const std::function<Extended(Extended)>& f, Extended a, Extended b, Extended& root,
              Extended& tolerance)
{
    // False position can creep; after this many steps the estimate is taken as it is.
    constexpr int MaxSteps = 100'000;

    // On failure root keeps this value just below a.
    root = a - 1;
    Extended fa = f(a), fb = f(b);
    // Written as a negation so that NaN is refused too. An end where f is exactly 0 is also
    // refused.
    if (!(fa * fb < 0))
        return false;

    Extended x = 0, error = 0;
    for (int step = 0; step < MaxSteps; ++step) {
        const Extended previousError = error;
        // Where the line through both ends crosses zero: for x * x - 2 on 1 to 2, (1 * 2 + 2 * 1)
        // / 3 = 4/3.
        x = (a * fb - b * fa) / (fb - fa);
        const Extended fx = f(x);
        if (std::isnan(fx))
            return false;
        error = std::fabs(fx);
        if (error <= tolerance || error == previousError)
            break;
        // The ends must keep opposite signs, which also keeps fb - fa from being 0. If x falls on
        // a's side, b takes over as the other end.
        if (fa * fx > 0) {
            a = b;
            fa = fb;
        }
        b = x;
        fb = fx;
    }
    root = x;
    // The caller gets back the size of f at the root, which can exceed the tolerance asked for.
    tolerance = error;
    return true;
}

} // namespace somniva
