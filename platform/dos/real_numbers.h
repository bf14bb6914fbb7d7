// The run time's number conversions. They reach files and reports, so each is exact.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dos {

using Extended = long double;

// To the nearest integer, halves to the even neighbour; and towards zero. Both stop at the ends
// of the 32-bit range and give 0 for NaN.
std::int32_t Round(Extended x);
std::int32_t Trunc(Extended x);

// Right-aligned in `width`, longer when it does not fit. The value is taken to 18 significant
// digits and then rounded to `decimals`, halves away from zero. Negative `decimals` give the
// scientific form.
std::string FormatFixed(Extended x, int width, int decimals);

// A blank or "-", one digit, ".", width - 9 digits (1 to 17), "E", a sign and four digits.
std::string FormatScientific(Extended x, int width = 23);

// Leading blanks, an optional sign, then decimal digits or "$" and hexadecimal ones, up to the
// end of the text and within 32 bits.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// Leading blanks, an optional sign, digits with an optional fraction and an optional exponent.
std::optional<Extended> ParseReal(std::string_view text);

// The coprocessor's 10-byte form.
using ExtendedBytes = std::array<std::byte, 10>;
ExtendedBytes EncodeExtended(Extended x);
Extended DecodeExtended(const ExtendedBytes& bytes);

// Blanks, a sign and the digits up to the first other character; empty without digits. A number
// beyond the range of int stops at the range's end.
std::optional<int> LeadingNumber(std::string_view text);

} // namespace dos
