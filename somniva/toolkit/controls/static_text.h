// One line of text: a label, a title, a list item, and the base of the controls that show a text.
#pragma once

#include "somniva/toolkit/view.h"

#include <string>
#include <string_view>

namespace somniva {

class TDlgStaticText : public TDlgView {
public:
    TDlgStaticText(TPoint origin, TPoint size, std::string text);
    // Just large enough for the text and a margin of one pixel.
    TDlgStaticText(TPoint origin, const std::string& text);

    void Draw() override { DrawText(Text); }

    std::string Text;
    TPoint Inset{0, 0};

protected:
    // The view as it looks with `shown` for a text.
    void DrawText(std::string_view shown) const;
};

} // namespace somniva
