// What is on the screen while the user places something with the mouse.
#pragma once

#include "somniva/shell/layout/window_list.h"

#include <initializer_list>
#include <string_view>

namespace somniva {

// Takes the window's cursor and the synchronisation markers out of the way. The markers come back
// at the end, the cursor after the command.
class Placing {
public:
    explicit Placing(TSignalWindow& window);
    Placing(const Placing&) = delete;
    Placing& operator=(const Placing&) = delete;
    ~Placing();
};

struct THelpLine {
    int Column, Row;
    std::string_view Text;
};

// Both stay on the screen for as long as the view lives. The box stands in the middle of the
// screen, the panel right under the window's traces.
std::unique_ptr<TDlgView> ShowHelpBox(TPoint size, std::string_view title,
                                      std::initializer_list<THelpLine> lines);
std::unique_ptr<TDlgView> ShowHelpPanel(const TSignalWindow& window, std::string_view text);

} // namespace somniva
