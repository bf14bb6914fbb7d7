// What the screen saver keeps in CONTROL.INI, and its entries in the desktop's own files.
#pragma once

#include "platform/desktop/desktop.h"

#include <string>

namespace dimscrn {

// Of a password, and of what is typed for a delay.
inline constexpr std::size_t MaxTextLength = 39;

inline constexpr int NoStandby = -1;

// In minutes, each counted from the state before. Any other negative delay never runs out.
struct Delays {
    int Standby = NoStandby, Suspend = 0, Off = 15;

    bool operator==(const Delays&) const = default;
};

// A delay that is missing or is no number takes its default.
Delays ReadDelays();
bool ReadPasswordProtected();
// In plain text; empty when there is none.
std::string ReadPassword();

// Each of these tells the user when a file cannot be written.
[[nodiscard]] bool WriteSettings(desktop::Desktop& desktop, const Delays& delays,
                                 bool passwordProtected);
[[nodiscard]] bool WritePassword(desktop::Desktop& desktop, std::string password);
void DisableScreenSaver(desktop::Desktop& desktop);

} // namespace dimscrn
