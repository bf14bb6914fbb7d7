// A message in the middle of the desktop, with one OK button.
#pragma once

#include <string>

namespace textui {

void MessageBox(std::string title, std::string text);

} // namespace textui
