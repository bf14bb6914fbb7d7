// The programs' texts are code page 437; the host's, file names included, are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dos {

// Codes below 80h stand for themselves.
char32_t ToUnicode(char ch);
std::optional<char> FromUnicode(char32_t codePoint);

std::string ToUtf8(std::string_view codePageText);
// For a terminal, which would obey a control character: those become "?".
std::string ToPrintableUtf8(char ch);

// For showing a host name: what the code page lacks becomes "?".
std::string FromUtf8(std::string_view utf8Text);
// A unit such as microvolts or degrees, written in UTF-8, in Latin-1 or in the code page itself.
std::string FromUnitText(std::string_view text);

std::string EncodeUtf8(char32_t codePoint);
bool IsUtf8Continuation(char byte);
// The offset of the character behind or before the one at `offset`, stopping at the text's ends.
std::size_t NextCharacter(std::string_view utf8Text, std::size_t offset);
std::size_t PreviousCharacter(std::string_view utf8Text, std::size_t offset);

} // namespace dos
