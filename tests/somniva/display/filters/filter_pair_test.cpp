/*
 * Checks the filters of each type code: their texts, the checking of parameters, the exact 16-bit
 * output and the behaviour under extreme parameters. Parameters are the sample frequency, the gain
 * and then those of the type. Designed makes a filter from them, and Run filters a block in place
 * and keeps the history for the next one until ResetFilters clears it.
 */
#include "tests/somniva/display/filters/filtering.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <random>

namespace somniva {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();
// A low-pass at a quarter of the sample frequency is the mean of two samples.
constexpr TFilterParams MeanOfTwo{100, 1, 25};

// The seed is fixed, so equal counts give equal samples, and a test can call this once for the
// input and again for the expected output.
TSamples Noise(int count)
{
    std::mt19937 random(1);
    TSamples samples(count);
    std::ranges::generate(samples, random);
    return samples;
}

TEST(FilterPair, TextsAndDefaultsOfANewFilter)
{
    EXPECT_FALSE(TFilterPair::FromCode(-1));
    EXPECT_FALSE(TFilterPair::FromCode(15));

    const int counts[] = {3, 3, 4, 3, 3, 3, 3, 4, 4, 4, 5, 3, 0, 4, 4};
    for (int code = 0; code < FilterTypeCount; ++code) {
        TFilterPair pair = *TFilterPair::FromCode(code);
        EXPECT_EQ(pair.ParamCount(), counts[code]) << code;
        EXPECT_NE(pair.GetText(counts[code]), "") << code;
        EXPECT_EQ(pair.GetText(counts[code] + 1), "") << code;
        // A new filter passes samples unchanged until it gets parameters; the rectifier has none
        // to wait for.
        if (code != ftRectifier) {
            EXPECT_EQ(Filtered(std::move(pair), Noise(9)), Noise(9)) << code;
        }
    }

    const TFilterPair notch(ftNotch);
    EXPECT_EQ(notch.GetText(0), "Notch  :Single notch");
    EXPECT_EQ(notch.GetText(3), "Center frequency (Hz)");
    EXPECT_EQ(notch.GetParams(), (TFilterParams{-1, 1, 1, 1}));
}

TEST(FilterPair, CheckNamesTheFirstBadParameter)
{
    // The number bad is the index of the first bad parameter, counting the sample frequency as 0,
    // or 0 if there is none. Pairs of cases mark a limit: at 100 Hz a notch takes 50 and 25 but
    // neither 50.1 nor 25.1.
    const struct {
        TFilterType type;
        TFilterParams params;
        int bad;
    } cases[] = {
        {ftHighPass, {100, 1, 0}, 0},
        {ftHighPass, {100, 1, -0.1}, 2},
        {ftHighPass, {100, Infinity, 1}, 1},
        {ftLowPass, {100, 1, NaN}, 2},
        {ftNotch, {100, 1, 50, 25}, 0},
        {ftNotch, {100, 1, 50, 25.1}, 3},
        {ftNotch, {100, 1, 50.1, 25.1}, 2},
        {ftBandPass, {100, 1, 50, 1}, 0},
        {ftInvLowPassRes, {100, 1, 1, 1, 51}, 4},
        {ftHalfLowPass, {200, 1, 0.001}, 2},
        {ftHalfLowPass, {200, 1, 0.0012}, 0},
        {ftHalfLowPassAsym, {200, 1, 500, 0}, 3},
        {ftDelayedDiff, {100, 1, 32000}, 0},
        {ftDelayedDiff, {100, 1, 32001}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFilterPair(c.type).Check(c.params), c.bad) << testing::PrintToString(c.params);
}

TEST(FilterPair, RoundingAndLimits)
{
    // Halves go to the even number, so a gain of 0.5 turns 1, 3, 5 into 0, 2, 2, but the delayed
    // difference cuts 3.5 to 3. Results are limited to 32767 either way. The half low-pass goes
    // 1/8 of the distance and keeps the fraction: 100, 187.5, 264.06; going on from 187 would give
    // 263.
    const struct {
        TFilterType type;
        TFilterParams params;
        TSamples input, output;
    } cases[] = {
        {ftHighPass, {100, 0.5, 0}, {1, 3, 5, -3}, {0, 2, 2, -2}},
        {ftHighPass, {100, 2, 0}, {20000, -16384, 7}, {32767, -32767, 14}},
        {ftLowPass, {100, 1, 0}, {100, 100}, {0, 0}},
        {ftDelayedDiff, {100, 1, 20}, {-32768, 5, 32767, 9}, {-32767, 5, 32767, 4}},
        {ftDelayedDiff, {100, 0.5, 10}, {7, 0}, {3, -3}},
        {ftDelayedDiff, {100, 1, 4}, {7, 9}, {0, 0}},
        {ftRectifier, {}, {-32768, -5, 5}, {32767, 5, 5}},
        {ftHalfLowPass, {100, 1, 4}, {800, 800, 800}, {100, 187, 264}},
        {ftHalfLowPass, {100, 1, 4}, {-1, -1}, {-1, -1}},
        {ftHalfHighPass, {100, 1, 13}, {800, 800, 800}, {800, 700, 613}},
        {ftHalfHighPass, {100, 1, 0}, {-800, 800}, {-800, 800}},
        {ftMultiNotch, {100, 1, 0}, {-800, 800}, {-800, 800}},
        // Up by 0.732 of the distance, down by 0.0309.
        {ftHalfLowPassAsym, {100, 1, 50, 1}, {1000, 0, 0}, {732, 709, 687}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Filtered(Designed(c.type, c.params), c.input), c.output) << +c.type;
}

TEST(FilterPair, ModesAndOptions)
{
    const TSamples pulse{0, 0, 400, 0, 0};
    EXPECT_EQ(Filtered(Designed(ftLowPass, MeanOfTwo, fmBackward), pulse),
              (TSamples{0, 200, 200, 0, 0}));
    EXPECT_EQ(Filtered(Designed(ftLowPass, MeanOfTwo, fmBoth), pulse),
              (TSamples{0, 100, 200, 100, 0}));
    // Unsmoothed, the output is 0, 0, 200, 200, 0. Each value then counts for 0.75 and the
    // unsmoothed one before it for 0.25: 150, 200, 50.
    EXPECT_EQ(Filtered(Designed(ftLowPass, MeanOfTwo), pulse, {.Smoothing = 0.25}),
              (TSamples{0, 0, 150, 200, 50}));
    // With a cut-off of 0 this filter changes nothing, which leaves the delay of one sample to be
    // seen.
    EXPECT_EQ(Filtered(Designed(ftHighPass, {100, 1, 0}), pulse, {.Full = false}),
              (TSamples{0, 0, 0, 400, 0}));
    EXPECT_EQ(Filtered(Designed(ftMultiNotch, {100, 1, 3}, fmBackward), Noise(9)),
              Filtered(Designed(ftMultiNotch, {100, 1, 3}), Noise(9)));
}

TEST(FilterPair, ScaleGain)
{
    float v1 = 6, v2 = 6;
    // The low-pass multiplies v1 by the gain of 2 and divides v2 by it. The high-pass also divides
    // v2, 3 / 2 = 1.5, but sets v1 to 0.
    Designed(ftLowPass, {100, 2, 1}).ScaleGain(v1, v2);
    EXPECT_EQ(std::pair(v1, v2), std::pair(12.f, 3.f));
    Designed(ftHighPass, {100, 2, 1}).ScaleGain(v1, v2);
    EXPECT_EQ(std::pair(v1, v2), std::pair(0.f, 1.5f));
}

TEST(FilterPair, HistoriesSpanBlocksUntilTheyAreReset)
{
    for (int code = 0; code < FilterTypeCount; ++code) {
        TFilterPair pair = Designed(static_cast<TFilterType>(code), {200, 1, 20, 30, 5});
        TSamples whole = Noise(100), pieces = whole;
        pair.Run(whole);
        // The pair has run by now, so its duplicate must start with an empty history to give the
        // same output.
        EXPECT_EQ(Filtered(pair.Duplicate(), pieces), whole) << code;

        // Blocks of 1, 0, 2 and 97 samples must give what one block of 100 gave, so an empty block
        // may not disturb the history.
        pair.ResetFilters();
        std::size_t first = 0;
        // The multiple notch looks ahead within its block.
        for (const std::size_t length :
             code == ftMultiNotch ? TSamples{100} : TSamples{1, 0, 2, 97}) {
            pair.Run(std::span(pieces).subspan(first, length));
            first += length;
        }
        EXPECT_EQ(pieces, whole) << code;
    }
}

TEST(FilterPair, ReadsBackTheFrequencyOfThePowerOfTwo)
{
    // The coefficient is a power of two, so 1 Hz is not met exactly, and what is read back is the
    // frequency in effect.
    EXPECT_NEAR(Designed(ftHalfLowPass, {100, 1, 1}).GetParams()[2], 1.0107, 1e-4);
    EXPECT_NEAR(Designed(ftHalfHighPass, {100, 1, 30}).GetParams()[2], 31.235, 1e-3);
}

// A layout file holds what GetParams gave.
TEST(FilterPair, WhatIsReadBackGivesTheSameFilterAgain)
{
    for (const auto type : {ftMultiNotch, ftHalfHighPass, ftHalfLowPass, ftHalfLowPassAsym}) {
        for (const float hertz : {0.f, 1e-12f, 6e-4f, 0.3f, 20.f, 50.f, 200.f}) {
            const TFilterPair pair = Designed(type, {100, 1, hertz, hertz});
            const TFilterParams stored = pair.GetParams();
            // Designing from the stored values must not shift the filter again: the frequency may
            // move by 1%, and two of the types must give identical output.
            const TFilterPair loaded = Designed(type, stored);
            EXPECT_GE(stored[2], 0) << +type << ' ' << hertz;
            EXPECT_NEAR(loaded.GetParams()[2], stored[2], stored[2] * 1e-2)
                << +type << ' ' << hertz;
            if (type == ftHalfHighPass || type == ftHalfLowPass) {
                EXPECT_EQ(Filtered(loaded.Duplicate(), Noise(50)),
                          Filtered(pair.Duplicate(), Noise(50)));
            }
        }
    }
}

TEST(FilterPair, ALowCutOffDoesNotOverflowTheAccumulator)
{
    // The input stays at 32767 for 200,000 samples, so the output may fall but not rise; an
    // accumulator that wrapped would make it jump.
    const TSamples output =
        Filtered(Designed(ftHalfHighPass, {100, 1, 2e-4}), TSamples(200'000, 32767));
    EXPECT_TRUE(std::ranges::is_sorted(output, std::greater{}));
    EXPECT_GT(output.back(), 0);
}

TEST(FilterPair, AnUnstableFilterEndsAtZeroAndRecoversOnReset)
{
    // The mains notch on a slow signal has its poles outside the unit circle.
    TFilterPair pair = Designed(ftNotch, {10, 1, 50, 3});
    // The braces make next one sample of 123, not 123 samples. The long run lets the output first
    // grow to the limit and then end at 0.
    TSamples samples = Noise(10'000), next{123};
    pair.Run(samples);
    EXPECT_EQ(std::abs(samples[100]), 32767);
    EXPECT_EQ(samples.back(), 0);
    pair.ResetFilters();
    pair.Run(next);
    EXPECT_EQ(next[0], 123);
}

// Most of this test is the sanitizers' work.
TEST(FilterPair, SurvivesAnyParameters)
{
    const float values[] = {0, -1, 1e-44, 1e-9, 1, 50, 100, 3e38, -3e38, Infinity, NaN};
    std::mt19937 random(1);
    // Each of the 15 types gets 200 sets of parameters, with blocks of 0 to 96 samples. The fixed
    // seed makes a failing round repeatable.
    for (int round = 0; round < 3000; ++round) {
        TFilterParams params;
        std::ranges::generate(params, [&] { return values[random() % std::size(values)]; });
        TFilterPair pair = Designed(static_cast<TFilterType>(round % FilterTypeCount), params,
                                    static_cast<TFilterMode>(random() % 3));
        pair.SetParams(pair.GetParams());
        const TSamples output = Filtered(std::move(pair), Noise(round % 97));
        ASSERT_THAT(output, testing::Each(testing::Ge(-32767))) << round;
    }
}

} // namespace
} // namespace somniva
