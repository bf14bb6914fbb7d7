/*
 * Finds where the gain of a first-order smoother, or of what it leaves out, equals the square root
 * of 1/2. Each edge function fixes either the coefficient or the frequency and lets FindEdge
 * search for the other. FreqToValue and ValueToFreq build on these to convert between Hz and
 * coefficients. Nothing here keeps state.
 */
#include "somniva/display/filters/smoother.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace somniva {
namespace {

using std::numbers::pi;

// Below this the gain is so flat that the search takes it for a constant.
constexpr double LowestEdge = 1e-7;

// The search runs from 0 to upperEnd. An edge is never negative, so -1 can stand for a failed
// search.
double FindEdge(const std::function<Extended(Extended)>& magnitude, Extended upperEnd)
{
    Extended root = 0, tolerance = 1e-6;
    const auto aboveEdge = [&](Extended x) { return magnitude(x) - std::numbers::sqrt2 / 2; };
    return FindRoot(aboveEdge, 0, upperEnd, root, tolerance) ? static_cast<double>(root) : -1;
}

} // namespace

Extended SmootherGain(Extended a, Extended w)
{
    // 1 - 2 (1 - a) cos w + (1 - a)^2, in a form that keeps its digits for small a and w.
    const Extended sine = std::sin(w / 2);
    // At w = pi this comes to a / (2 - a), so above a of about 0.828 the low pass has no edge.
    return a / std::sqrt(a * a + 4 * (1 - a) * sine * sine);
}

Extended SmootherLoss(Extended a, Extended w)
{
    return 1 - SmootherGain(a, w);
}

double LowPassEdgeFreq(double a)
{
    return FindEdge([a](Extended w) { return SmootherGain(a, w); }, pi);
}

double LowPassEdgeCoef(double w)
{
    return FindEdge([w](Extended a) { return SmootherGain(a, w); }, 1);
}

double HighPassEdgeFreq(double a)
{
    return FindEdge([a](Extended w) { return SmootherLoss(a, w); }, pi);
}

double HighPassEdgeCoef(double w)
{
    return FindEdge([w](Extended a) { return SmootherLoss(a, w); }, 1);
}

double FreqToValue(TSmootherEdge edge, double sampleFrequency, double frequency)
{
    if (frequency <= 0)
        return 0;
    // With 200 samples per second, 50 Hz gives w = pi / 4. Anything from 200 Hz up counts as pi.
    const double w = std::clamp(pi * frequency / sampleFrequency, LowestEdge, pi);
    return edge == seLowPass ? LowPassEdgeCoef(w) : HighPassEdgeCoef(w);
}

float ValueToFreq(TSmootherEdge edge, double sampleFrequency, double a)
{
    if (a <= 0)
        return 0;
    const double w = edge == seLowPass ? LowPassEdgeFreq(a) : HighPassEdgeFreq(a);
    // Without an edge the answer is the sample frequency, which FreqToValue maps to w = pi, the
    // end of its range.
    return static_cast<float>(w < 0 ? sampleFrequency : w / pi * sampleFrequency);
}

} // namespace somniva
