// The difference between a signal and itself some milliseconds earlier.
#pragma once

#include "somniva/display/filters/digital_filter.h"

#include <cstddef>
#include <vector>

namespace somniva {

class TDelayedDiffFilter : public TDigitalFilter {
public:
    void Design(const TFilterParams& params) override;
    void Run(std::span<std::int16_t> samples, TRunOptions options) override;
    void Reset() override;

private:
    double Gain = 1;
    std::vector<std::int16_t> DelayBuffer; // a ring of the latest inputs
    std::size_t Oldest = 0;
};

} // namespace somniva
