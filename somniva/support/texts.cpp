/*
 * Builds padded, cut and trimmed copies of texts. The padding functions rest on RepeatChar, which
 * takes a negative count as none, and the trimming ones on Slice, which accepts a start behind the
 * end.
 */
#include "somniva/support/texts.h"

#include <algorithm>

namespace somniva {

std::string RepeatChar(char ch, int count)
{
    return std::string(std::max(count, 0), ch);
}

std::string Spaces(int count)
{
    return RepeatChar(' ', count);
}

std::string Zeros(int count)
{
    return RepeatChar('0', count);
}

std::string PadLeft(std::string_view s, int width)
{
    // A text wider than the field gives a negative count and comes back whole.
    return Spaces(width - static_cast<int>(s.size())).append(s);
}

std::string PadRight(std::string_view s, int width)
{
    return std::string(s) + Spaces(width - static_cast<int>(s.size()));
}

std::string FitToWidth(std::string_view s, int width)
{
    return PadRight(s.substr(0, std::max(width, 0)), width);
}

std::string TrimLeft(std::string_view s)
{
    return Slice(s, s.find_first_not_of(' '));
}

std::string TrimRight(std::string_view s)
{
    // For a text of blanks only, npos + 1 wraps to 0 and the result is empty.
    return Slice(s, 0, s.find_last_not_of(' ') + 1);
}

std::string Trim(std::string_view s)
{
    return TrimLeft(TrimRight(s));
}

std::string Slice(std::string_view s, std::size_t first, std::size_t count)
{
    // substr throws when the start lies behind the end, as npos from TrimLeft would.
    return std::string(s.substr(std::min(first, s.size()), count));
}

char LastChar(std::string_view s)
{
    return s.empty() ? '\0' : s.back();
}

bool IsEolChar(char ch)
{
    return ch == '\r' || ch == '\n';
}

bool IsBlankChar(char ch)
{
    return ch == ' ' || ch == '\t';
}

} // namespace somniva
