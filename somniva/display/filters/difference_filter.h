// Runs the difference equation that one of the designs gives.
#pragma once

#include "somniva/display/filters/filter_designs.h"

namespace somniva {

class TDifferenceFilter : public TDigitalFilter {
public:
    using TDesigner = TCoefficients (*)(const TFilterParams&);

    explicit TDifferenceFilter(TDesigner designer) : Designer(designer) {}

    void Design(const TFilterParams& params) override { Coefficients = Designer(params); }
    void Run(std::span<std::int16_t> samples, TRunOptions options) override;
    void Reset() override { X = Y = {}; }

private:
    template <int Order>
    void RunOrder(std::span<std::int16_t> samples, TRunOptions options);

    TDesigner Designer;
    TCoefficients Coefficients;
    // The input and the output of k samples ago.
    std::array<double, TCoefficients::MaxOrder + 1> X{}, Y{};
};

} // namespace somniva
