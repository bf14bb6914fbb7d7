// Sine waves go through each linear filter, and what comes out is held against the transfer
// function that the filter stands for.
#include "tests/somniva/display/filters/filtering.h"

#include <gtest/gtest.h>

#include <complex>
#include <functional>
#include <numbers>

namespace somniva {
namespace {

using std::numbers::pi;
using Complex = std::complex<double>;

constexpr int Rate = 200;
constexpr float Gain = 1.5;

double Omega(double hertz)
{
    return 2 * pi * hertz;
}

// The bilinear transform squeezes the whole analogue axis below Rate / 2, so an edge that has to
// land exactly on `hertz` is placed here beforehand. For 35 Hz that is 400 * tan(0.55) = 245.1,
// where Omega gives 219.9.
double Warped(double hertz)
{
    return 2 * Rate * std::tan(pi * hertz / Rate);
}

// Measured over one second in the middle of ten, far from the transients at both ends.
Complex MeasuredResponse(TFilterPair pair, int hertz)
{
    constexpr double Amplitude = 4000;
    TSamples wave;
    for (int n = 0; n < 10 * Rate; ++n)
        wave.push_back(std::lround(Amplitude * std::cos(Omega(hertz) * n / Rate)));
    pair.Run(wave);

    // Correlates with a rotating unit vector. One second holds a whole number of periods of an
    // integer frequency, so a constant offset and the term at twice the frequency sum to zero. The
    // factor 2 / (Amplitude * Rate) makes an unchanged wave come out as 1.
    Complex sum;
    for (int n = 5 * Rate; n < 6 * Rate; ++n)
        sum += std::polar(2 / (Amplitude * Rate), -Omega(hertz) * n / Rate) * double(wave[n]);
    return sum;
}

// `response` is without the gain, and a function of z.
void ExpectResponse(TFilterType type, std::array<float, 3> own,
                    const std::function<Complex(Complex)>& response)
{
    // Whole numbers below Rate / 2 = 100 Hz, as MeasuredResponse needs; at 100 Hz itself the
    // double-frequency term would no longer cancel.
    for (const int hertz : {1, 3, 10, 14, 35, 48, 50, 80, 98}) {
        const Complex expected = double{Gain} * response(std::polar(1.0, Omega(hertz) / Rate));
        const Complex measured =
            MeasuredResponse(Designed(type, {Rate, Gain, own[0], own[1], own[2]}), hertz);
        EXPECT_LT(std::abs(measured - expected), 1e-3)
            << "type " << +type << " at " << hertz << " Hz: " << measured << ", not " << expected;
    }
}

// Replaces s by 2 * Rate * (z - 1) / (z + 1), which on the unit circle equals i * Warped(f). An
// edge given as Warped(35) therefore stays at 35 Hz, while one given as Omega(10) moves slightly
// down, to about 9.92 Hz.
void ExpectAnalogue(TFilterType type, std::array<float, 3> own, Complex (*response)(Complex s))
{
    ExpectResponse(type, own,
                   [=](Complex z) { return response(2.0 * Rate * (z - 1.0) / (z + 1.0)); });
}

// At 14 Hz and 3 Hz wide.
Complex Resonator(Complex s)
{
    // At s = i * Warped(14) the outer terms of the denominator cancel and the response is exactly
    // 1.
    return Omega(3) * s / (s * s + Omega(3) * s + Warped(14) * Warped(14));
}

Complex Smoother(double a, Complex z)
{
    return a / (1.0 - (1 - a) / z);
}

// The smoother's coefficient for -3 dB at the edges of a band that is `hertz` wide.
double CoefficientFor(double hertz)
{
    // Solves a * a = 2 * c * (1 - a), which is the smoother's half-power condition at hertz / 2.
    // For 4 Hz, c = 0.00197 and a = 0.061.
    const double c = 1 - std::cos(pi * hertz / Rate);
    return std::sqrt(c * c + 2 * c) - c;
}

TEST(FilterResponse, BilinearDesignsFollowTheirAnalogueFilters)
{
    ExpectAnalogue(ftHighPass, {10}, [](Complex s) { return s / (s + Omega(10)); });
    ExpectAnalogue(ftLowPass, {35}, [](Complex s) { return Warped(35) / (s + Warped(35)); });
    ExpectAnalogue(ftBandPass, {3, 35},
                   [](Complex s) { return Omega(35) * s / ((s + Omega(3)) * (s + Omega(35))); });
    ExpectAnalogue(ftBandPass12, {3, 35}, [](Complex s) {
        return s / (s + Omega(3)) * std::pow(Omega(35) / (s + Omega(35)), 2);
    });
    ExpectAnalogue(ftResonator, {14, 3}, Resonator);
    // ExpectResponse multiplies by Gain, so 1 / Gain leaves the input at full strength and
    // subtracts the amplified resonator from it.
    ExpectAnalogue(ftInvResonator, {14, 3}, [](Complex s) { return 1.0 / Gain - Resonator(s); });
    ExpectAnalogue(ftInvLowPassRes, {10, 14, 3},
                   [](Complex s) { return (1.0 + s / Warped(10)) * Resonator(s); });
    // The last factor takes the integrator's pole away.
    ExpectAnalogue(ftInvLowPassInt, {0.25}, [](Complex s) {
        // With the bilinear s put in, 2s / (s + 2 * Rate) is 1 - 1 / z, the difference between
        // neighbouring samples.
        return (1.0 + s / Warped(0.25)) / s * (2.0 * s / (s + 2.0 * Rate));
    });
}

TEST(FilterResponse, NotchHasItsZerosAndPolesAtTheCentre)
{
    // The chord runs from 48 Hz to the edge at 48 - 3 / 2 Hz. Moving the pole inwards by chord *
    // sqrt(e^2 - 1) puts it about e chords from that edge, so the gain there is close to 1 / e.
    ExpectResponse(ftNotch, {48, 3}, [](Complex z) {
        const Complex zero = std::polar(1.0, Omega(48) / Rate);
        const double chord = std::abs(zero - std::polar(1.0, Omega(46.5) / Rate));
        const Complex pole = zero * (1 - chord * std::sqrt(std::exp(2) - 1));
        return (z - zero) * (z - conj(zero)) / ((z - pole) * (z - conj(pole)));
    });
}

TEST(FilterResponse, SmoothersAndTheDelay)
{
    // 4 Hz asks for 0.061 and 26 Hz for 0.117, which become 1/16 and 1/8.
    ExpectResponse(ftHalfLowPass, {4}, [](Complex z) { return Smoother(1 / 16.0, z); });
    ExpectResponse(ftHalfHighPass, {26}, [](Complex z) { return 1.0 - Smoother(0.125, z) / z; });
    ExpectResponse(ftHalfLowPassAsym, {7, 7},
                   [](Complex z) { return Smoother(CoefficientFor(7), z); });
    // Two smoothers work on samples with alternating signs, one over the present and past, the
    // other from the next sample onwards. Their mean is what alternates at Rate / 2, and it is
    // subtracted.
    ExpectResponse(ftMultiNotch, {4}, [](Complex z) {
        const double a = CoefficientFor(4);
        return 1.0 - (Smoother(a, -z) - z * Smoother(a, -1.0 / z)) / 2.0;
    });
    ExpectResponse(ftDelayedDiff, {34}, [](Complex z) { return 1.0 - std::pow(z, -7); });
}

TEST(FilterResponse, MultiNotchLeavesOnlyTheLevelWhateverTheBlockLength)
{
    for (const std::size_t length : {1, 25, 100}) {
        TSamples wave;
        for (int n = 0; n < 1000; ++n)
            wave.push_back(n % 2 ? 300 + 1000 : 300 - 1000);
        // The wave swings between -700 and 1300 at half the sample rate, so just the level of 300
        // may remain. The first 500 samples are left for settling. One pair runs through the
        // blocks in order, and the lengths must divide 1000, or the last subspan would reach past
        // the end.
        TFilterPair pair = Designed(ftMultiNotch, {100, 1, 3});
        for (std::size_t first = 0; first < wave.size(); first += length)
            pair.Run(std::span(wave).subspan(first, length));
        EXPECT_EQ(TSamples(wave.begin() + 500, wave.end()), TSamples(500, 300)) << length;
    }
}

} // namespace
} // namespace somniva
