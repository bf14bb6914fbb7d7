#include "somniva/display/filters/multi_notch_filter.h"

#include "somniva/display/filters/sample_limits.h"
#include "somniva/display/filters/smoother.h"

namespace somniva {

void TMultiNotchFilter::Design(const TFilterParams& params)
{
    Coefficient = FreqToValue(seLowPass, params[fpSampleFrequency], params[fpFirstOwn]);
    Gain = params[fpGain];
}

void TMultiNotchFilter::ReadBack(TFilterParams& params) const
{
    params[fpFirstOwn] = ValueToFreq(seLowPass, params[fpSampleFrequency], Coefficient);
}

double TMultiNotchFilter::Step(double neighbour, int sample) const
{
    return Coefficient * sample - (1 - Coefficient) * neighbour;
}

void TMultiNotchFilter::Run(std::span<std::int16_t> samples, TRunOptions options)
{
    // A constant and an alternating signal both repeat after two samples, so the last estimate but
    // one stands in for the one behind the block, and neither leaves a step at the block's end.
    double behind = 0;
    Forward.clear();
    for (const int sample : samples) {
        behind = Latest;
        Latest = Step(Latest, sample);
        Forward.push_back(Latest);
    }
    DropIfNegligible(Latest);
    if (!options.Full)
        return;

    for (auto i = std::ssize(samples) - 1; i >= 0; --i) {
        const double component = std::rint((Forward[i] - behind) / 2);
        behind = Step(behind, samples[i]);
        samples[i] = RoundToSample((samples[i] - component) * Gain);
    }
}

} // namespace somniva
