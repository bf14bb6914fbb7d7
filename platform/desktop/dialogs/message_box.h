// A text with an icon and an OK button, in the middle of the screen.
#pragma once

#include "platform/desktop/desktop.h"

namespace desktop {

enum class MessageIcon { Stop, Exclamation, Information };

// Lines that the screen has no room for are left out.
void MessageBox(Desktop& desktop, std::string_view text, std::string_view caption,
                MessageIcon icon);

} // namespace desktop
