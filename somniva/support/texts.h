// Padding, trimming and upper-casing. A blank is the space character only.
#pragma once

#include "platform/dos/paths.h"

#include <string>
#include <string_view>

namespace somniva {

using dos::ContainsIgnoringCase;
using dos::EqualIgnoringCase;
using dos::UpperCase;

// A count below 1 gives the empty text.
std::string RepeatChar(char ch, int count);
std::string Spaces(int count);
std::string Zeros(int count);

std::string PadLeft(std::string_view s, int width);
std::string PadRight(std::string_view s, int width);
// Cut or padded to exactly `width`.
std::string FitToWidth(std::string_view s, int width);

std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
std::string Trim(std::string_view s);

// At most `count` characters from the 0-based `first`; empty when that lies behind the text.
std::string Slice(std::string_view s, std::size_t first, std::size_t count = std::string::npos);

// Character 0 for an empty text.
char LastChar(std::string_view s);
bool IsEolChar(char ch);
// A blank or a tab.
bool IsBlankChar(char ch);

} // namespace somniva
