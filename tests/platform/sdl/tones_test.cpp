/*
 * Examines the samples computed for a series of tones without playing them. Frequency is measured
 * by counting changes of sign, and smoothness by the steps between neighbouring samples. Input
 * that has no duration or no rate must give an empty result.
 */
#include "platform/host/tones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace host {
namespace {

using namespace std::chrono_literals;

const std::vector<Tone> Bell = {{3000, 60ms}, {2000, 60ms}, {3000, 60ms}};

// Changes of sign, looking past samples that are exactly 0.
int ZeroCrossings(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    int crossings = 0, sign = 0;
    for (std::size_t i = from; i < to; ++i) {
        const int now = (samples[i] > 0) - (samples[i] < 0);
        // The first sample with a sign has nothing to differ from and isn't counted.
        crossings += now != 0 && sign != 0 && now != sign;
        // Zero keeps the former sign, so +, 0, - counts as one crossing and +, 0, + as none.
        sign = now != 0 ? now : sign;
    }
    return crossings;
}

TEST(Tones, EachToneHasItsFrequencyAndItsDurationAtAnyRate)
{
    for (const int rate : {11025, 22050, 44100, 48000}) {
        SCOPED_TRACE(rate);
        const std::vector<std::int16_t> samples = ToneSamples(Bell, rate);
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(std::lround(rate * 0.18)));
        for (int i = 0; i < 3; ++i) {
            // The bounds are rounded from the start of the signal, not summed from rounded
            // lengths. At 11025 a tone has 661.5 samples: three times 662 would make 1986, but the
            // whole has 1985.
            const auto from = static_cast<std::size_t>(std::lround(rate * 0.06 * i));
            const auto to = static_cast<std::size_t>(std::lround(rate * 0.06 * (i + 1)));
            // Two a period; the ends of the whole signal may lose one in its fade.
            EXPECT_NEAR(ZeroCrossings(samples, from, to), 2 * Bell[i].Frequency * 0.06, 1) << i;
        }
    }
}

TEST(Tones, TheWaveNeitherJumpsNorStartsOrEndsAbruptly)
{
    // 7 ms of 1100 Hz are 7.7 periods, so the next tone has to take up the wave in mid-period or
    // it would jump.
    const std::vector<Tone> odd = {{1100, 7ms}, {700, 5ms}, {1900, 9ms}}; // no whole periods
    for (const auto& tones : {Bell, odd}) {
        const std::vector<std::int16_t> samples = ToneSamples(tones, 48000);
        ASSERT_FALSE(samples.empty());
        int highest = 0, peak = 0;
        for (const Tone& tone : tones)
            highest = std::max(highest, tone.Frequency);
        for (const std::int16_t sample : samples)
            peak = std::max(peak, std::abs(int{sample}));
        EXPECT_GT(peak, 4000);
        // No step is steeper than that of a sine of the highest frequency.
        const double steepest = peak * 2 * std::numbers::pi * highest / 48000 + 2;
        for (std::size_t i = 1; i < samples.size(); ++i)
            ASSERT_LE(std::abs(samples[i] - samples[i - 1]), steepest) << "at sample " << i;
        // It begins and ends in silence, swelling and fading over a few milliseconds.
        EXPECT_EQ(samples.front(), 0);
        EXPECT_LE(std::abs(samples.back()), peak / 50);
        const auto loudest = [&](std::size_t from, std::size_t to) {
            int most = 0;
            for (std::size_t i = from; i < to; ++i)
                most = std::max(most, std::abs(int{samples[i]}));
            return most;
        };
        // 24 samples are half a millisecond at this rate. The ends must still be under half the
        // peak there, while the two milliseconds in the middle reach more than nine tenths of it.
        EXPECT_LT(loudest(0, 24), peak / 2);
        EXPECT_LT(loudest(samples.size() - 24, samples.size()), peak / 2);
        EXPECT_GT(loudest(samples.size() / 2 - 48, samples.size() / 2 + 48), peak * 9 / 10);
    }
}

TEST(Tones, NothingToPlayGivesNoSamples)
{
    EXPECT_TRUE(ToneSamples({}, 48000).empty());
    EXPECT_TRUE(ToneSamples(Bell, 0).empty());
    // A negative duration counts as nothing and must not turn into a huge unsigned length.
    const std::vector<Tone> silent = {{3000, 0ms}, {2000, -5ms}};
    EXPECT_TRUE(ToneSamples(silent, 48000).empty());
}

} // namespace
} // namespace host
