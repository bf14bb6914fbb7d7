/*
 * Subtracts from each sample the input of a fixed time earlier, kept in a ring that Design sizes
 * and clears.
 */
#include "somniva/display/filters/delayed_diff_filter.h"

#include "somniva/display/filters/sample_limits.h"
#include "somniva/support/maths.h"

#include <algorithm>
#include <utility>

namespace somniva {

void TDelayedDiffFilter::Design(const TFilterParams& params)
{
    // The longest delay at 32 kHz; a damaged layout file may ask for any amount.
    constexpr std::int32_t MaxDelayCount = 1 << 20;

    // A delay of 5 ms at 1000 Hz gives 5 slots.
    const auto count = Round(Extended{params[fpFirstOwn]} * params[fpSampleFrequency] / 1000);
    DelayBuffer.assign(std::clamp(count, 0, MaxDelayCount), 0);
    Oldest = 0;
    Gain = params[fpGain];
}

void TDelayedDiffFilter::Run(std::span<std::int16_t> samples, TRunOptions)
{
    if (DelayBuffer.empty()) {
        std::ranges::fill(samples, 0);
        return;
    }
    for (std::int16_t& sample : samples) {
        // The slot holds the input of DelayBuffer.size() samples ago; the present input takes its
        // place before the output overwrites it.
        const int delayed = std::exchange(DelayBuffer[Oldest], sample);
        if (++Oldest == DelayBuffer.size())
            Oldest = 0;
        sample = TruncToSample((sample - delayed) * Gain);
    }
}

void TDelayedDiffFilter::Reset()
{
    // Oldest may stay where it is, as equal slots have no order.
    std::ranges::fill(DelayBuffer, 0);
}

} // namespace somniva
