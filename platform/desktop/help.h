// Shows a help file, which is one page of plain text in UTF-8.
#pragma once

#include "platform/desktop/desktop.h"

namespace desktop {

// Looks in the Windows directory and beside the program, and tells the user when it is in neither.
void ShowHelp(Desktop& desktop, const std::string& fileName);

} // namespace desktop
