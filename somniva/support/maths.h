// SOMNIVA's small maths library.
#pragma once

#include "platform/dos/real_numbers.h"

#include <cstdint>
#include <functional>

namespace somniva {

using dos::Extended;
using dos::Round;
using dos::Trunc;

// 1 for 0 too.
int Sign(float x);
int CountBits(std::uint8_t b);
int CountBits32(std::int32_t l);

// 0 when the base is 0.
Extended Power(Extended base, Extended exponent);
Extended Pow10(Extended x);
Extended Log10(Extended x);
float Tan(float x);
float Cot(float x);

// The integer part, forgiving a value that falls just short of the next integer.
std::int32_t TruncTolerant(float x);

// An arithmetic shift by any count.
std::int32_t LongShr(std::int32_t l, int count);

// A root of `f` between a and b by false position. `tolerance` goes in as the error that is good
// enough and comes back as the error reached. False, with root = a - 1, when `f` does not change
// its sign between a and b or stops giving numbers.
bool FindRoot(const std::function<Extended(Extended)>& f, Extended a, Extended b, Extended& root,
              Extended& tolerance);

} // namespace somniva
