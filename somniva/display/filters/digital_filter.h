// What all filters have in common: they are designed from a few numbers, and run in place over a
// signal that arrives block by block.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace somniva {

// The sample frequency in Hz, the gain, then the type's own parameters.
using TFilterParams = std::array<float, 6>;
enum TFilterParamIndex { fpSampleFrequency, fpGain, fpFirstOwn };

// The difference-equation filters heed both, the multiple notch heeds Full, the others neither.
struct TRunOptions {
    bool Full = true;    // false gives only what follows from the earlier outputs
    float Smoothing = 0; // the share of the previous output in each output
};

class TDigitalFilter {
public:
    virtual ~TDigitalFilter() = default;

    // The sample frequency is above 0 and all values are finite; they need not be sensible.
    virtual void Design(const TFilterParams& params) = 0;
    // Replaces the frequencies that were asked for by those that the design really gives.
    virtual void ReadBack(TFilterParams& /*params*/) const {}

    // The history carries over from one call to the next, until Reset.
    virtual void Run(std::span<std::int16_t> samples, TRunOptions options) = 0;
    virtual void Reset() = 0;

    // False when there is no such thing as running it backward.
    virtual bool HasDirection() const { return true; }
};

} // namespace somniva
