// The graphics screen as a window on the user's desktop.
#pragma once

#include <string>

namespace input {

enum class VideoModes {
    ThatFitTheDesktop,
    All, // leaves the display alone until the program waits for the user
};

// Makes the window the screen's source; called once, before the graphics hardware is detected.
// The window opens when the program first waits in graphics mode. Without a display the program
// says there that it needs one and ends with exit code 1.
void UseDesktopWindow(const std::string& title, VideoModes modes);

} // namespace input
