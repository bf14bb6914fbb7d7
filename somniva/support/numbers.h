// Numbers from and to texts.
#pragma once

#include "somniva/support/maths.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace somniva {

using dos::FormatFixed;
using dos::FormatScientific;

// A text that is no number is a fatal error, so test outside input first. The three short integer
// types keep the low bits of a number that is too large for them.
std::uint8_t StrToByte(std::string_view s);
std::int16_t StrToInt(std::string_view s);
std::uint16_t StrToWord(std::string_view s);
std::int32_t StrToLong(std::string_view s);
std::int64_t StrToComp(std::string_view s);
double StrToReal(std::string_view s);
double StrToDouble(std::string_view s);
Extended StrToExtended(std::string_view s);

bool IsByte(std::string_view s);
bool IsWord(std::string_view s);
bool IsInteger(std::string_view s);
// A number with a fraction passes too: convert with StrToComp, not with StrToLong.
bool IsLongInt(std::string_view s);
bool IsReal(std::string_view s);
bool IsExtended(std::string_view s);

// Right-aligned in `width`.
std::string IntToStr(int i, int width = 0);
std::string LongToStr(std::int64_t l, int width = 0);
// With leading zeros; a sign counts towards the width.
std::string IntToStrZ(int i, int width, bool plusSign = false);

// FormatFixed, with fewer decimals when they do not fit.
std::string RealToStr(double x, int width, int decimals);
// The fixed form when it fits `width`, else mantissa and exponent, as in 1.23e8.
std::string RealToShortStr(Extended x, int width);
// The same without the digits that a single only seems to have: 55.55f is 55.549999237.
std::string SingleToShortStr(float x, int width);

// Scaled by powers of 1000, as in "1.50 kHz".
std::string EngFormat(float x, int width, int decimals, std::string_view units);
// X in units of `factor`, a power of 1000 whose letter is `prefix`.
double EngScale(double x, char& prefix, double& factor);

} // namespace somniva
