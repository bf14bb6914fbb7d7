/*
 * Supplies the texts that identify the release, as views of string literals that never expire.
 */
#include "release/release_info.h"

namespace release {

std::string_view ReleaseMajor()
{
    return "1";
}

std::string_view ReleaseMinor()
{
    return "0";
}

std::string_view ReleaseDate()
{
    return "Dec 26 2026";
}

std::string_view ReleaseNotice()
{
    return "Part of the VIDRIX(tm) display package.";
}

} // namespace release
