// Puts one line into the text of a start-up file. All other lines keep their bytes.
#pragma once

#include <string>
#include <string_view>

namespace install {

// Anywhere in the line and in any case.
bool LineHasKey(std::string_view line, std::string_view key);

// The last line with the key or the anchor decides: `line` replaces one with the key and follows
// one with the anchor. With neither it comes first. REM lines do not count, and `line` comes
// without its line end.
std::string WithConfigLine(std::string_view text, std::string_view line, std::string_view key,
                           std::string_view anchor = {});

} // namespace install
