// Settings in the INI files of the Windows directory. Names of sections and keys are compared
// without regard to case; where one stands twice, the first counts.
#pragma once

#include "platform/dos/error.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// In the first directory on the PATH that holds WIN.COM, else in C:\WINDOWS.
std::string InWindowsDirectory(std::string_view fileName);

struct ProfileEntry {
    std::string_view Key;
    std::string Value; // any one line
};

struct ProfileSection {
    std::string_view File, Name;
    bool Private = false; // writing leaves the file readable by its owner only

    // Without the blanks around it, and then without a pair of quotes.
    std::optional<std::string> Read(std::string_view key) const;
    // All entries or none. Every other line of the file stays as it is.
    [[nodiscard]] dos::Error Write(const std::vector<ProfileEntry>& entries) const;
};

} // namespace desktop
