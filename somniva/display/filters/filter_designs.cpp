/*
 * Turns a filter's frequencies and gain into the coefficients of its difference equation. The
 * bilinear designs replace s by 2 (1 - z) / (1 + z), where z is a delay of one sample, multiply
 * out and divide by the denominator's constant term. The signs in A are reversed, because the
 * equation adds the earlier outputs. Resonance is shared by the three designs that contain G.
 */
#include "somniva/display/filters/filter_designs.h"

#include <cmath>
#include <numbers>

namespace somniva {
namespace {

// Parameter `index`, a frequency, in radians per sample.
double Angular(const TFilterParams& params, int index)
{
    return 2 * std::numbers::pi * params[index] / params[fpSampleFrequency];
}

// The analogue frequency that the bilinear transform maps to parameter `index`.
double PreWarped(const TFilterParams& params, int index)
{
    // At a quarter of the sample frequency this is 2 tan(pi / 4) = 2, against 1.57 without the
    // warping.
    return 2 * std::tan(Angular(params, index) / 2);
}

// G without gain, from the centre frequency at `centre` and the bandwidth that follows it.
TCoefficients Resonance(const TFilterParams& params, int centre)
{
    const double e = std::pow(PreWarped(params, centre), 2);
    const double c = 2 * Angular(params, centre + 1);
    const double d = 4 + c + e;
    return {2, {c / d, 0, -c / d}, {1, (8 - 2 * e) / d, (c - 4 - e) / d}};
}

} // namespace

TCoefficients DesignHighPass(const TFilterParams& params)
{
    const double k = Angular(params, 2) / 2;
    const double b = params[fpGain] / (1 + k);
    return {1, {b, -b}, {1, (1 - k) / (1 + k)}};
}

TCoefficients DesignLowPass(const TFilterParams& params)
{
    // A cut-off at a quarter of the sample frequency makes k 1 and A[1] 0, which leaves the mean
    // of two samples times the gain.
    const double k = PreWarped(params, 2) / 2;
    const double b = params[fpGain] * k / (1 + k);
    return {1, {b, b}, {1, (1 - k) / (1 + k)}};
}

TCoefficients DesignNotch(const TFilterParams& params)
{
    const double gain = params[fpGain];
    const double cosine = std::cos(Angular(params, 2));
    // The chord of the unit circle from the centre to the edge of the band.
    const double chord = 2 * std::fabs(std::sin(Angular(params, 3) / 4));
    // A band of 10 Hz at 1000 Hz gives a chord of 0.031 and r = 0.92.
    const double r = 1 - chord * std::sqrt(std::numbers::e * std::numbers::e - 1);
    return {2, {gain, -2 * gain * cosine, gain}, {1, 2 * r * cosine, -r * r}};
}

TCoefficients DesignInvLowPassInt(const TFilterParams& params)
{
    const double scale = double{params[fpGain]} / params[fpSampleFrequency];
    const double tau = 1 / PreWarped(params, 2);
    // The 1 lands in A[0], which is not used, so no earlier output is fed back.
    return {1, {scale * (0.5 + tau), scale * (0.5 - tau)}, {1}};
}

TCoefficients DesignBandPass(const TFilterParams& params)
{
    // The names mean the corners of the high-pass and the low-pass, not the larger and the smaller
    // frequency.
    const double high = Angular(params, 2), low = Angular(params, 3);
    const double sum = high + low, product = high * low;
    const double d = 4 + 2 * sum + product;
    const double b = 2 * low * params[fpGain] / d;
    return {2, {b, 0, -b}, {1, (8 - 2 * product) / d, (2 * sum - 4 - product) / d}};
}

TCoefficients DesignBandPass12(const TFilterParams& params)
{
    const double high = Angular(params, 2), low = Angular(params, 3);
    // The denominator's terms of the first, second and third degree in the frequencies.
    const double t1 = high / 2 + low;
    const double t2 = low * low / 4 + low * high / 2;
    const double t3 = low * low * high / 8;
    const double d = 1 + t1 + t2 + t3;
    const double b = params[fpGain] * low * low / (4 * d);
    return {3,
            {b, b, -b, -b},
            {1, (3 + t1 - t2 - 3 * t3) / d, (t1 + t2 - 3 * t3 - 3) / d, (1 - t1 + t2 - t3) / d}};
}

TCoefficients DesignResonator(const TFilterParams& params)
{
    TCoefficients design = Resonance(params, 2);
    for (double& b : design.B)
        b *= params[fpGain];
    return design;
}

TCoefficients DesignInvLowPassRes(const TFilterParams& params)
{
    TCoefficients design = Resonance(params, 3);
    const double k = design.B[0] * params[fpGain];
    const double t = 2 / PreWarped(params, 2);
    // The factor 1 + z in G's numerator cancels the denominator of 1 + s / w, so the order stays
    // 2.
    design.B = {(t + 1) * k, -2 * t * k, (t - 1) * k};
    return design;
}

TCoefficients DesignInvResonator(const TFilterParams& params)
{
    TCoefficients design = DesignResonator(params);
    // With G's numerator N, gain included, and denominator D, 1 - N / D is (D - N) / D. B[1] of
    // the resonator is 0 and drops out.
    design.B = {1 - design.B[0], -design.A[1], -design.A[2] - design.B[2]};
    return design;
}

} // namespace somniva
