// The magnitude of each sample.
#pragma once

#include "somniva/display/filters/digital_filter.h"
#include "somniva/display/filters/sample_limits.h"

#include <cstdlib>

namespace somniva {

// Replaces each sample by its absolute value in place. It has no parameters and no history, so
// Design and Reset do nothing.
class TRectifierFilter : public TDigitalFilter {
public:
    void Design(const TFilterParams&) override {}
    void Reset() override {}

    void Run(std::span<std::int16_t> samples, TRunOptions) override
    {
        // The magnitude is taken as an int, so -32768 becomes 32768 and is then limited to 32767.
        for (std::int16_t& sample : samples)
            sample = TruncToSample(std::abs(sample));
    }
};

} // namespace somniva
