// The filters that are one first-order smoother.
#pragma once

#include "somniva/display/filters/digital_filter.h"
#include "somniva/display/filters/smoother.h"

#include <optional>

namespace somniva {

// The smoother in whole numbers, with a power of two as its coefficient. The low-pass gives the
// running average, the high-pass what is left of the input without it.
class TShiftFilter : public TDigitalFilter {
public:
    explicit TShiftFilter(TSmootherEdge edge) : Edge(edge) {}

    void Design(const TFilterParams& params) override;
    void ReadBack(TFilterParams& params) const override;
    void Run(std::span<std::int16_t> samples, TRunOptions options) override;
    void Reset() override { Accumulator = 0; }

private:
    std::int64_t Average() const { return Shift ? Accumulator >> *Shift : 0; }

    TSmootherEdge Edge;
    double Gain = 1;
    std::optional<int> Shift; // none for a cut-off of 0 Hz, where the average never leaves 0
    std::int64_t Accumulator = 0;
};

// Follows a rising input at one pace and a falling input at another.
class THalfLowPassAsymFilter : public TDigitalFilter {
public:
    void Design(const TFilterParams& params) override;
    void ReadBack(TFilterParams& params) const override;
    void Run(std::span<std::int16_t> samples, TRunOptions options) override;
    void Reset() override { Level = 0; }

private:
    double Gain = 1, Rising = 1, Falling = 1;
    double Level = 0;
};

} // namespace somniva
