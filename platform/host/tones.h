// Short signals made of tones, as the samples that a sound device plays.
#pragma once

#include "platform/host/clock.h"

#include <cstdint>
#include <span>
#include <vector>

namespace host {

struct Tone {
    int Frequency; // in Hz
    Milliseconds Duration;
};

// Mono, signed 16 bits, `rate` samples a second: the tones one after the other, each as long as it
// says. The wave runs on from one tone into the next, and it swells at the start and fades at the
// end, so that nothing clicks.
std::vector<std::int16_t> ToneSamples(std::span<const Tone> tones, int rate);

} // namespace host
