#include "somniva/toolkit/controls/static_text.h"

#include "somniva/toolkit/painter.h"

#include <utility>

namespace somniva {

TDlgStaticText::TDlgStaticText(TPoint origin, TPoint size, std::string text)
    : TDlgView(origin, size), Text(std::move(text))
{
    SetPalette(DefaultPalettes().StaticText);
}

TDlgStaticText::TDlgStaticText(TPoint origin, const std::string& text)
    : TDlgStaticText(origin, {Screen().TextWidth(text) + 2, CharCellHeight() + 2}, text)
{
    Inset = {1, 1};
}

void TDlgStaticText::DrawText(std::string_view shown) const
{
    const TPainter painter(*this);
    painter.Fill(Extent(), FocusColor(peBackground, peFocusedBackground));
    painter.Text(Inset, shown, FocusColor(peText, peFocusedText));
}

} // namespace somniva
