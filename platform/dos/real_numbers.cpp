#include "platform/dos/real_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace dos {
namespace {

constexpr int SignificantDigits = 18;
constexpr int ExponentBias = 16383;
constexpr int MaxExponent = 0x7FFF;

// A magnitude of 0.Digits x 10^Point.
struct Decimal {
    std::string Digits;
    int Point = 1;

    explicit Decimal(Extended x)
    {
        char text[40];
        std::snprintf(text, sizeof text, "%.*Le", SignificantDigits - 1, std::fabs(x));
        Digits = text[0] + std::string(text + 2, SignificantDigits - 1);
        Point = std::atoi(text + SignificantDigits + 2) + 1;
    }

    // Keeps `count` digits, rounding halves up.
    void RoundTo(int count)
    {
        if (count >= std::ssize(Digits))
            return;
        const bool up = count >= 0 && Digits[count] >= '5';
        Digits.resize(std::max(count, 0));
        if (!up)
            return;
        while (Digits.ends_with('9'))
            Digits.pop_back();
        if (Digits.empty()) {
            Digits.push_back('1');
            ++Point;
        } else {
            ++Digits.back();
        }
    }

    // Zeros stand on both sides of the digits.
    std::string Span(int from, int to) const
    {
        std::string span;
        for (int i = from; i < to; ++i)
            span += i >= 0 && i < std::ssize(Digits) ? Digits[i] : '0';
        return span;
    }

    bool IsZero() const { return Digits.find_first_not_of('0') == Digits.npos; }
};

std::string RightAligned(std::string text, int width)
{
    return text.insert(0, std::max<std::ptrdiff_t>(width - std::ssize(text), 0), ' ');
}

std::string NonFiniteText(Extended x, int width)
{
    return RightAligned(std::isnan(x) ? "NAN" : x < 0 ? "-INF" : "INF", width);
}

std::int32_t Saturated(Extended whole)
{
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(whole))
        return 0;
    return static_cast<std::int32_t>(std::clamp<Extended>(whole, Limits::min(), Limits::max()));
}

// Takes leading blanks and a sign off the text; true for a minus.
bool TakeSign(std::string_view& text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

} // namespace

std::int32_t Round(Extended x)
{
    return Saturated(std::rint(x));
}

std::int32_t Trunc(Extended x)
{
    return Saturated(x);
}

std::string FormatFixed(Extended x, int width, int decimals)
{
    if (decimals < 0)
        return FormatScientific(x, width);
    if (!std::isfinite(x))
        return NonFiniteText(x, width);

    Decimal value(x);
    value.RoundTo(value.Point + decimals);
    std::string text = x < 0 && !value.IsZero() ? "-" : "";
    text += value.Span(std::min(0, value.Point - 1), value.Point);
    if (decimals > 0)
        text += '.' + value.Span(value.Point, value.Point + decimals);
    return RightAligned(text, width);
}

std::string FormatScientific(Extended x, int width)
{
    if (!std::isfinite(x))
        return NonFiniteText(x, width);

    const int decimals = std::clamp(width - 9, 1, SignificantDigits - 1);
    Decimal value(x);
    value.RoundTo(1 + decimals);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%+05d", value.Point - 1);
    const std::string mantissa = value.Span(0, 1) + '.' + value.Span(1, 1 + decimals);
    return RightAligned((x < 0 ? '-' : ' ') + mantissa + exponent, width);
}

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    const bool negative = TakeSign(text);
    const bool hexadecimal = text.starts_with('$');
    if (hexadecimal)
        text.remove_prefix(1);

    std::uint32_t magnitude = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, magnitude, hexadecimal ? 16 : 10);
    if (error != std::errc{} || end != last)
        return std::nullopt;
    // Hexadecimal digits give the bits themselves: $FFFFFFFF is -1.
    if (!hexadecimal && magnitude > (negative ? 0x80000000u : 0x7FFFFFFFu))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

std::optional<Extended> ParseReal(std::string_view text)
{
    const bool negative = TakeSign(text);
    if (text.find_first_of("0123456789.") != 0)
        return std::nullopt;

    Extended value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last)
        return std::nullopt;
    return negative ? -value : value;
}

ExtendedBytes EncodeExtended(Extended x)
{
    std::uint64_t mantissa = 0;
    int exponent = 0;
    if (!std::isfinite(x)) {
        mantissa = std::uint64_t{std::isnan(x) ? 3u : 2u} << 62;
        exponent = MaxExponent;
    } else if (x != 0) {
        exponent = std::max(std::ilogb(x) + ExponentBias, 0);
        const int scale = 63 + ExponentBias - std::max(exponent, 1);
        mantissa = static_cast<std::uint64_t>(std::ldexp(std::fabs(x), scale));
    }

    ExtendedBytes bytes;
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::byte>(mantissa >> 8 * i);
    bytes[8] = static_cast<std::byte>(exponent);
    bytes[9] = static_cast<std::byte>(exponent >> 8 | (std::signbit(x) ? 0x80 : 0));
    return bytes;
}

Extended DecodeExtended(const ExtendedBytes& bytes)
{
    using Limits = std::numeric_limits<Extended>;
    std::uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i)
        mantissa |= to_integer<std::uint64_t>(bytes[i]) << 8 * i;
    const int top = to_integer<int>(bytes[9]) << 8 | to_integer<int>(bytes[8]);
    const int exponent = top & MaxExponent;

    Extended magnitude = mantissa << 1 ? Limits::quiet_NaN() : Limits::infinity();
    if (exponent != MaxExponent)
        magnitude = std::ldexp(Extended(mantissa), std::max(exponent, 1) - ExponentBias - 63);
    return top > MaxExponent ? -magnitude : magnitude;
}

std::optional<int> LeadingNumber(std::string_view text)
{
    const std::string terminated(text);
    char* end = nullptr;
    const long long number = std::strtoll(terminated.c_str(), &end, 10);
    if (end == terminated.c_str())
        return std::nullopt;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

} // namespace dos
