/*
 * Converts numbers to and from text. On the way in, AsInteger and AsReal trim and parse the text
 * and give an empty optional for what they reject. The StrTo functions pass that through
 * Converted, which makes it a fatal error, while the Is functions only test it. On the way out,
 * fixed notation is tried first, and digits, an exponent or a power of 1000 are adjusted to suit
 * the width or the size of the value.
 */
#include "somniva/support/numbers.h"

#include "somniva/support/program_error.h"
#include "somniva/support/texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace somniva {
namespace {

constexpr Extended LargestReal = 1.7e38L; // of the 6-byte type
constexpr Extended LargestComp = std::numeric_limits<std::int64_t>::max();
constexpr Extended LargestDouble = std::numeric_limits<double>::max();
constexpr Extended LargestExtended = std::numeric_limits<Extended>::max();

std::optional<std::int32_t> AsInteger(std::string_view s)
{
    return dos::ParseInteger(Trim(s));
}

// Empty both for a text that is no number and for a magnitude above `largest`. Infinity and NaN
// fail the comparison too.
std::optional<Extended> AsReal(std::string_view s, Extended largest)
{
    const auto value = dos::ParseReal(Trim(s));
    return value && std::fabs(*value) <= largest ? value : std::nullopt;
}

// `typeName` is glued to the article "a" of the message, so it brings its own space or the "n" of
// "an", as in "n Integer".
template <class Number>
Number Converted(std::optional<Number> value, std::string_view s, const char* typeName)
{
    if (!value)
        FatalError(std::string(s) + " cannot be converted to a" + typeName);
    return *value;
}

// Compares before any narrowing, so 300 is seen as 300 and refused for a byte instead of wrapping
// to 44.
template <class Type, class Number>
bool Fits(std::optional<Number> value)
{
    using Limits = std::numeric_limits<Type>;
    return value && *value >= Limits::min() && *value <= Limits::max();
}

// Turns 1.500 into 1.5 and 2.000 into 2. Without a point the zeros are significant, so 100 stays
// as it is.
std::string WithoutTrailingZeros(std::string number)
{
    if (number.find('.') == number.npos)
        return number;
    number.erase(number.find_last_not_of('0') + 1);
    if (number.ends_with('.'))
        number.pop_back();
    return number;
}

int Length(const std::string& s)
{
    return static_cast<int>(s.size());
}

} // namespace

// The cast wraps modulo 256: "300" gives 44. IsByte tells beforehand whether a text is in range.
std::uint8_t StrToByte(std::string_view s)
{
    return static_cast<std::uint8_t>(Converted(AsInteger(s), s, " Byte"));
}

std::int16_t StrToInt(std::string_view s)
{
    return static_cast<std::int16_t>(Converted(AsInteger(s), s, "n Integer"));
}

std::uint16_t StrToWord(std::string_view s)
{
    return static_cast<std::uint16_t>(Converted(AsInteger(s), s, " Word"));
}

std::int32_t StrToLong(std::string_view s)
{
    return Converted(AsInteger(s), s, " Long Integer");
}

// Goes through AsReal, so a fraction is accepted and rounded to a whole number by llrint.
std::int64_t StrToComp(std::string_view s)
{
    return std::llrint(Converted(AsReal(s, LargestComp), s, "Compound (64 bit) integer"));
}

double StrToReal(std::string_view s)
{
    return static_cast<double>(Converted(AsReal(s, LargestReal), s, " Real"));
}

double StrToDouble(std::string_view s)
{
    return static_cast<double>(Converted(AsReal(s, LargestDouble), s, "n double precision Real"));
}

Extended StrToExtended(std::string_view s)
{
    return Converted(AsReal(s, LargestExtended), s, "n Exteded Real");
}

bool IsByte(std::string_view s)
{
    return Fits<std::uint8_t>(AsInteger(s));
}

bool IsWord(std::string_view s)
{
    return Fits<std::uint16_t>(AsInteger(s));
}

bool IsInteger(std::string_view s)
{
    return Fits<std::int16_t>(AsInteger(s));
}

bool IsLongInt(std::string_view s)
{
    return Fits<std::int32_t>(AsReal(s, LargestExtended));
}

bool IsReal(std::string_view s)
{
    return AsReal(s, LargestReal).has_value();
}

bool IsExtended(std::string_view s)
{
    return AsReal(s, LargestExtended).has_value();
}

std::string IntToStr(int i, int width)
{
    return LongToStr(i, width);
}

std::string LongToStr(std::int64_t l, int width)
{
    return PadLeft(std::to_string(l), width);
}

// The sign is written before the zeros and counted with the digits: -5 in width 4 becomes -005.
// Widening to 64 bits before std::abs keeps the lowest int valid, as its magnitude does not fit an
// int.
std::string IntToStrZ(int i, int width, bool plusSign)
{
    const std::string sign = i < 0 ? "-" : plusSign ? "+" : "";
    const std::string digits = std::to_string(std::abs(std::int64_t{i}));
    return sign + Zeros(width - Length(sign + digits)) + digits;
}

std::string RealToStr(double x, int width, int decimals)
{
    const std::string text = FormatFixed(x, width, decimals);
    if (Length(text) <= width)
        return text;
    // Each surplus character costs one decimal: 123.456 with 3 decimals is 7 long, so width 5
    // leaves 1 decimal and gives 123.5. Whole digits are not cut, so a large number can still
    // exceed the width.
    return FormatFixed(x, width, std::max(0, decimals + width - Length(text)));
}

std::string RealToShortStr(Extended x, int width)
{
    const std::string fixed = WithoutTrailingZeros(FormatFixed(x, 0, 2 * width + 1));
    if (Length(fixed) <= width || !std::isfinite(x) || x == 0)
        return PadLeft(fixed, width);

    // Trunc rounds towards zero, which is one too high for most numbers below 1: 0.00012 has the
    // logarithm -3.9 and gets -3, and the division then yields 0.12, so the exponent drops to -4.
    // Zero has left the method by now, so the logarithm exists.
    int exponent = Trunc(Log10(std::fabs(x)));
    if (exponent < 0 && std::fabs(x / Pow10(exponent)) < 1)
        --exponent;
    const std::string suffix = exponent != 0 ? 'e' + IntToStr(exponent) : "";
    const int room = std::max(width - Length(suffix), 2);
    // The leading digit and the point take two places, a minus sign a third. For 123456789 in
    // width 6 the suffix e8 leaves room for 4, hence 2 decimals and 1.23e8.
    const int decimals = std::max(room - (x < 0 ? 3 : 2), 0);
    const std::string mantissa = FormatFixed(x / Pow10(exponent), 0, decimals);
    return PadLeft(WithoutTrailingZeros(mantissa), room) + suffix;
}

std::string SingleToShortStr(float x, int width)
{
    // The fixed form is the better one as long as it keeps the digits that a mantissa would.
    constexpr int SingleDigits = 7;
    const int fewest = std::clamp(width - 4, 1, SingleDigits);
    const auto rounded = [x](int digits) {
        char text[20];
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(x));
        return dos::ParseReal(text).value_or(x);
    };
    // Gives up one significant digit at a time until the fixed form fits. In width 6, 1234.567 is
    // still too long with six digits, but five give 1234.6. If even `fewest` digits do not help,
    // the exponent form is made from all seven.
    for (int digits = SingleDigits; digits >= fewest; --digits) {
        const std::string text = RealToShortStr(rounded(digits), width);
        if (text.find('e') == text.npos)
            return text;
    }
    return RealToShortStr(rounded(SingleDigits), width);
}

std::string EngFormat(float x, int width, int decimals, std::string_view units)
{
    constexpr std::string_view Prefixes = "fpnum kMGT";
    // The blank stands for the unscaled unit; steps to the right divide by 1000 and steps to the
    // left multiply. Both loops stop at the ends of the list, and zero is kept out of the second
    // because it would run down to the last prefix.
    std::size_t prefix = Prefixes.find(' ');
    for (; std::fabs(x) > 1000 && prefix + 1 < Prefixes.size(); ++prefix)
        x /= 1000;
    for (; x != 0 && std::fabs(x) < 1 && prefix > 0; --prefix)
        x *= 1000;
    return (FormatFixed(x, width, decimals) + ' ' + Prefixes[prefix]).append(units);
}

double EngScale(double x, char& prefix, double& factor)
{
    constexpr std::string_view Prefixes = "afpn\xE6m kMGT";
    constexpr int LowestExponent = -18;

    int exponent = 0;
    if (x != 0 && std::isfinite(x)) {
        exponent = TruncTolerant(static_cast<float>(Log10(std::fabs(x))));
        // Lowers the exponent to a multiple of 3. For 25000 it goes from 4 to 3, giving 25 with k;
        // for 0.0005 it goes from -3 to -6, giving 500. Zero and non-finite values keep exponent 0
        // and so a factor of 1.
        exponent -= exponent % 3 + (exponent < 0 ? 3 : 0);
    }
    const int index = (exponent - LowestExponent) / 3;
    prefix = index >= 0 && index < std::ssize(Prefixes) ? Prefixes[index] : '?';
    factor = static_cast<double>(Pow10(exponent));
    return static_cast<double>(x * Pow10(-exponent));
}

} // namespace somniva
