// Shows a text over the whole screen until Esc, and then puts the screen back.
#pragma once

#include <string_view>

namespace somniva {

void ViewText(std::string_view title, std::string_view text);

} // namespace somniva
