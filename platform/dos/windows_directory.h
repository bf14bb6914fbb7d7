// Where Windows lives: the directory that the installer puts the Windows saver and its entries
// into, and where that saver keeps its settings.
#pragma once

#include <string>
#include <string_view>

namespace dos {

// What DOS_PATH holds when it is not set.
inline constexpr std::string_view UsualWindowsDirectory = "C:\\WINDOWS";

// The first directory on the PATH that holds WIN.COM, in upper case unless that spelling names
// another host directory; empty when none does. A program that runs under Windows then takes
// UsualWindowsDirectory, and the installer offers no Windows saver.
std::string FindWindowsDir();

} // namespace dos
