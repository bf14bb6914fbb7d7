// Where the package comes from, where it goes, and what of it is wanted.
#pragma once

#include <string>

namespace install {

// The directories are full DOS paths that never end in a backslash.
struct InstallSettings {
    std::string Source;
    std::string Destination = "C:\\VIDRIX51";
    std::string Windows; // empty when there is none

    bool ControlCentre = false;
    bool WindowsSaver = false;
    bool DosSaver = false;

    bool RunConfigUtility = false;
    bool UpdateAutoexec = false;
    bool UpdateWindowsConfig = false;
};

} // namespace install
