// The text screen. Texts are code page 437.
#pragma once

#include <string_view>

namespace console {

void Write(std::string_view text);
void WriteLine(std::string_view text = {});

} // namespace console
