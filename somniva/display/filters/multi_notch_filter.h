// Removes the component at half the sample frequency. It is estimated by a smoother that changes
// its sign at every sample, run over each block once from either end.
#pragma once

#include "somniva/display/filters/digital_filter.h"

#include <vector>

namespace somniva {

class TMultiNotchFilter : public TDigitalFilter {
public:
    void Design(const TFilterParams& params) override;
    void ReadBack(TFilterParams& params) const override;
    void Run(std::span<std::int16_t> samples, TRunOptions options) override;
    void Reset() override { Latest = 0; }
    bool HasDirection() const override { return false; }

private:
    // The estimate at a sample, from the estimate at the one next to it.
    double Step(double neighbour, int sample) const;

    double Gain = 1, Coefficient = 0;
    double Latest = 0;           // the forward estimate at the last sample so far
    std::vector<double> Forward; // the block's forward estimates
};

} // namespace somniva
