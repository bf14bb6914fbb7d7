/*
 * Both filters move an average part of the way towards each input and carry it from block to
 * block. ReadBack converts the coefficient in use back to a frequency, which for TShiftFilter
 * shows the rounding to a power of two.
 */
#include "somniva/display/filters/half_order_filters.h"

#include "somniva/display/filters/sample_limits.h"

#include <cmath>

namespace somniva {

void TShiftFilter::Design(const TFilterParams& params)
{
    const double a = FreqToValue(Edge, params[fpSampleFrequency], params[fpFirstOwn]);
    // A coefficient of 0.2 has -log2 = 2.32, so Shift becomes 2 and the filter really uses 0.25.
    Shift = a > 0 ? std::optional(Round(-std::log2(a))) : std::nullopt;
    Gain = params[fpGain];
}

void TShiftFilter::ReadBack(TFilterParams& params) const
{
    const double a = Shift ? std::exp2(-*Shift) : 0;
    params[fpFirstOwn] = ValueToFreq(Edge, params[fpSampleFrequency], a);
}

void TShiftFilter::Run(std::span<std::int16_t> samples, TRunOptions)
{
    for (std::int16_t& sample : samples) {
        const std::int64_t rest = sample - Average();
        // Accumulator is the average times 2^Shift. With Shift 2, two inputs of 100 bring it to
        // 100 and 175, and the average to 25 and 43.
        Accumulator += rest;
        sample = TruncToSample((Edge == seHighPass ? rest : Average()) * Gain);
    }
}

void THalfLowPassAsymFilter::Design(const TFilterParams& params)
{
    Rising = FreqToValue(seLowPass, params[fpSampleFrequency], params[fpFirstOwn]);
    Falling = FreqToValue(seLowPass, params[fpSampleFrequency], params[fpFirstOwn + 1]);
    Gain = params[fpGain];
}

void THalfLowPassAsymFilter::ReadBack(TFilterParams& params) const
{
    params[fpFirstOwn] = ValueToFreq(seLowPass, params[fpSampleFrequency], Rising);
    params[fpFirstOwn + 1] = ValueToFreq(seLowPass, params[fpSampleFrequency], Falling);
}

void THalfLowPassAsymFilter::Run(std::span<std::int16_t> samples, TRunOptions)
{
    for (std::int16_t& sample : samples) {
        const double error = sample - Level;
        // With Rising 0.5 and Falling 0.1, inputs of 100 and 0 take Level from 0 to 50 and then to
        // 45.
        Level += (error >= 0 ? Rising : Falling) * error;
        sample = TruncToSample(Gain * Level);
    }
    DropIfNegligible(Level);
}

} // namespace somniva
