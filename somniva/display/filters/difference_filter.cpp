/*
 * Runs a linear recursion over a block, with the order chosen once per block instead of at each
 * sample. The histories X and Y are copied into locals, shifted at each sample and stored back, so
 * that the next block continues where this one ended.
 */
#include "somniva/display/filters/difference_filter.h"

#include "somniva/display/filters/sample_limits.h"

#include <algorithm>

namespace somniva {

// With the order fixed and the histories in locals, all of the loop lives in registers.
template <int Order>
void TDifferenceFilter::RunOrder(std::span<std::int16_t> samples, TRunOptions options)
{
    const auto a = Coefficients.A, b = Coefficients.B;
    auto x = X, y = Y;
    const double smoothing = options.Smoothing;
    for (std::int16_t& sample : samples) {
        x[0] = sample;
        double fed = b[0] * x[0] + b[1] * x[1], fedBack = a[1] * y[1];
#pragma GCC unroll 3
        for (int k = 2; k <= Order; ++k) {
            fed += b[k] * x[k];
            fedBack += a[k] * y[k];
        }
        y[0] = fed + fedBack;

        // Smoothing mixes in y[1], the recursion's previous value; the smoothed and rounded result
        // itself is never fed back.
        double value = options.Full ? y[0] : fedBack;
        if (smoothing != 0)
            value = smoothing * y[1] + (1 - smoothing) * value;
        sample = RoundToSample(value);

#pragma GCC unroll 3
        // Runs from the highest k down, so that each value is moved before its slot is
        // overwritten.
        for (int k = Order; k > 0; --k) {
            x[k] = x[k - 1];
            y[k] = y[k - 1];
        }
    }
    X = x;
    Y = y;
}

void TDifferenceFilter::Run(std::span<std::int16_t> samples, TRunOptions options)
{
    switch (Coefficients.Order) {
    case 1: RunOrder<1>(samples, options); break;
    case 2: RunOrder<2>(samples, options); break;
    default: RunOrder<3>(samples, options); break;
    }
    std::ranges::for_each(Y, DropIfNegligible);
}

} // namespace somniva
