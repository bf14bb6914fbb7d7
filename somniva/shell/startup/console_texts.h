// What SOMNIVA says about itself, and its pause on the console.
#pragma once

#include <string_view>

namespace somniva {

void ShowBanner();
void ShowAbout();

// Neither happens in a report run, which nobody attends and whose messages must stay readable.
void ClearConsole();
// Waits for Enter or the left mouse button.
void WaitForConfirm(std::string_view prompt);

inline constexpr std::string_view ConfirmPrompt =
    "Press <ENTER> or use Left-Mouse-Button to continue.";

} // namespace somniva
