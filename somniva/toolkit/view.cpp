/*
 * Gives a view its place, colours, panel and saved background. Positions are relative to the
 * owner, so a screen position is the sum of the origins up the owner chain, and drawing goes
 * through a painter clipped to the same chain. State and palette decide the colours at the time of
 * drawing, so a change of either shows at the next Draw.
 */
#include "somniva/toolkit/view.h"

#include "somniva/support/program_error.h"
#include "somniva/toolkit/painter.h"

#include <utility>

namespace somniva {

TDlgView::TDlgView(TPoint origin, TPoint size)
    : Origin(origin), Size(size), palette(DefaultPalettes().View)
{
}

TDlgView::~TDlgView()
{
    RestoreBackground();
}

void TDlgView::Draw()
{
    TPainter(*this).Fill(Extent(), FocusColor(peBackground, peFocusedBackground));
}

void TDlgView::DrawPanel(int backgroundColor, int frameColor, int frameRight) const
{
    const TPainter painter(*this);
    painter.Fill(Extent(), backgroundColor);
    painter.Frame({1, 1, frameRight, Size.Y - 2}, frameColor);
    // The second frame lies two pixels inside the first, at 3 instead of 1, and so marks the focus
    // even where both palette entries are equal.
    if (HasState(sfFocused))
        painter.Frame({3, 3, frameRight - 2, Size.Y - 4}, frameColor);
}

void TDlgView::DrawPanel(int frameRight) const
{
    DrawPanel(FocusColor(peBackground, peFocusedBackground), FocusColor(peFrame, peFocusedFrame),
              frameRight);
}

int TDlgView::ScrollingFrameRight() const
{
    return Size.X + 2 - CharCellWidth() / 2;
}

bool TDlgView::MouseInView(const TInputEvent& event) const
{
    const TRect r = ScreenRect();
    return input::MouseEventsRunning() &&
           TRect{r.X1, r.Y1, r.X2 + 1, r.Y2 + 1}.Contains({event.X, event.Y});
}

void TDlgView::SetState(unsigned bits, bool on)
{
    state = on ? state | bits : state & ~bits;
}

void TDlgView::SetPalette(TDlgPalette colors)
{
    palette = std::move(colors);
}

int TDlgView::Color(int entry) const
{
    // Entries count from 1 and the vector from 0. The standard View palette has four entries, so
    // peFrame, the fifth, gives 0 there.
    return entry >= 1 && entry <= std::ssize(palette) ? palette[entry - 1] : 0;
}

int TDlgView::FocusColor(int entry, int focusedEntry) const
{
    return Color(HasState(sfFocused) ? focusedEntry : entry);
}

TDlgPalette TDlgView::CaptionPalette() const
{
    TDlgPalette colors;
    // Goes through Color, so the result has four entries even when the palette is too short for
    // them.
    for (int entry = peCaptionBackground; entry <= peFocusedCaptionText; ++entry)
        colors.push_back(Color(entry));
    return colors;
}

TPoint TDlgView::ScreenOrigin() const
{
    const TPoint base = Owner ? Owner->ScreenOrigin() : TPoint{};
    return {base.X + Origin.X, base.Y + Origin.Y};
}

void TDlgView::SaveBackground()
{
    // A second save would take the view's own picture for the screen under it and lose the real
    // one.
    if (background == NoScreenArea)
        background = SaveUnder(ScreenRect());
}

void TDlgView::RestoreBackground()
{
    // The handle is given up in the same step, so a later call, such as the destructor's, finds
    // NoScreenArea and restores nothing.
    RestoreUnder(std::exchange(background, NoScreenArea));
}

void TDlgView::RequireMatchingData(bool matches)
{
    if (!matches)
        FatalError("Dialog data do not match the dialog's controls.");
}

} // namespace somniva
