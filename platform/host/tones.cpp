#include "platform/host/tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {
namespace {

// A quarter of the full swing: a signal, not an alarm.
constexpr double Peak = 8000;
constexpr double FadeSeconds = 0.002;

} // namespace

std::vector<std::int16_t> ToneSamples(std::span<const Tone> tones, int rate)
{
    constexpr double Turn = 2 * std::numbers::pi;
    std::vector<double> wave;
    Milliseconds elapsed{0};
    double phase = 0;
    for (const Tone& tone : tones) {
        // Each tone ends where all the durations so far end, so that roundings do not add up.
        elapsed += std::max(tone.Duration, Milliseconds{0});
        const auto end = static_cast<std::size_t>(
            std::max(std::llround(static_cast<double>(elapsed.count()) * rate / 1000), 0LL));
        const double step = Turn * tone.Frequency / rate;
        for (; wave.size() < end; phase = std::fmod(phase + step, Turn))
            wave.push_back(Peak * std::sin(phase));
    }

    const std::size_t fade = std::min(
        static_cast<std::size_t>(std::max(std::lround(FadeSeconds * rate), 1L)), wave.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        const double gain = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) /
                                                 static_cast<double>(fade));
        wave[i] *= gain;
        wave[wave.size() - 1 - i] *= gain;
    }

    std::vector<std::int16_t> samples;
    samples.reserve(wave.size());
    for (const double value : wave)
        samples.push_back(static_cast<std::int16_t>(std::lround(value)));
    return samples;
}

} // namespace host
