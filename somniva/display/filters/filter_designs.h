// The coefficients of the filters that are a difference equation. All but the notch are bilinear
// transforms of the analogue filter given with each, in which w stands for 2 pi times a frequency.
#pragma once

#include "somniva/display/filters/digital_filter.h"

#include <array>

namespace somniva {

// y[n] = sum of B[k] x[n-k] + sum of A[k] y[n-k], for k up to Order. A[0] is not used.
struct TCoefficients {
    static constexpr int MaxOrder = 3;

    int Order = 1;
    std::array<double, MaxOrder + 1> B{1}, A{};
};

// s / (s + w)
TCoefficients DesignHighPass(const TFilterParams& params);
// w / (s + w), the cut-off pre-warped.
TCoefficients DesignLowPass(const TFilterParams& params);
// Zeros on the unit circle at the centre frequency, and poles just inside them.
TCoefficients DesignNotch(const TFilterParams& params);
// The numerator alone of (1 + s / w) / s, the cut-off pre-warped.
TCoefficients DesignInvLowPassInt(const TFilterParams& params);
// wL s / ((s + wH) (s + wL))
TCoefficients DesignBandPass(const TFilterParams& params);
// wL^2 s / ((s + wH) (s + wL)^2)
TCoefficients DesignBandPass12(const TFilterParams& params);
// G = wB s / (s^2 + wB s + w0^2), the centre pre-warped.
TCoefficients DesignResonator(const TFilterParams& params);
// (1 + s / w) G, the cut-off pre-warped.
TCoefficients DesignInvLowPassRes(const TFilterParams& params);
// 1 - gain G
TCoefficients DesignInvResonator(const TFilterParams& params);

} // namespace somniva
