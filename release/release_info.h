// Which release of the display package this is. The saver and the installer show the same texts.
#pragma once

#include <string_view>

namespace release {

// One digit each.
std::string_view ReleaseMajor();
std::string_view ReleaseMinor();

// Eleven characters, as in "Mar 05 2026".
std::string_view ReleaseDate();

// The line that closes a banner.
std::string_view ReleaseNotice();

} // namespace release
