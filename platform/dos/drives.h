// Which host directory stands behind a drive letter.
#pragma once

#include <optional>
#include <string>

namespace dos {

inline constexpr char HostDrive = 'Z';

// Z: is the host's root and the others come from the settings DOS_DRIVE_A to DOS_DRIVE_Y. Without
// a setting C: lies in the user's data directory, where it is made at first use.
std::optional<std::string> DriveRoot(char letter);

} // namespace dos
