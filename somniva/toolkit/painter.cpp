/*
 * Draws for views in their own coordinates by moving each shape into a viewport clipped to the
 * visible part, and saves or restores screen areas. A painter's members hold the hidden cursor,
 * settings and viewport for its lifetime, so it should live just as long as the drawing takes.
 */
#include "somniva/toolkit/painter.h"

#include "somniva/support/screen/save_under.h"
#include "somniva/toolkit/view.h"

namespace somniva {

namespace {

// The owners cut in turn up to the screen: a child at columns 10 to 50 in a dialog that ends at 40
// shows 10 to 40.
TRect VisiblePart(const TDlgView& view)
{
    return Intersection(view.ScreenRect(),
                        view.Owner ? VisiblePart(*view.Owner) : Screen().Bounds());
}

} // namespace

TPainter::TPainter() : TPainter({0, 0}, Screen().Bounds()) {}

TPainter::TPainter(const TDlgView& view) : TPainter(view.ScreenOrigin(), VisiblePart(view)) {}

// Drawing counts from the viewport's corner, so a view at X 5 clipped at X 20 gets offset -15, and
// its column 15 lands in viewport column 0.
TPainter::TPainter(TPoint origin, const TRect& clip)
    : viewport({clip.X1, clip.Y1, clip.X2, clip.Y2}), offset{origin.X - clip.X1, origin.Y - clip.Y1}
{
    Screen().SetLineStyle(graphics::LineStyle::Solid);
    Screen().SetWriteMode(graphics::WriteMode::Copy);
}

void TPainter::Fill(const TRect& area, int color) const
{
    const TRect r = area.Moved(offset.X, offset.Y);
    Screen().SetFillColor(color);
    Screen().Bar(r.X1, r.Y1, r.X2, r.Y2);
}

void TPainter::Frame(const TRect& area, int color) const
{
    const TRect r = area.Moved(offset.X, offset.Y);
    Screen().SetColor(color);
    Screen().Rectangle(r.X1, r.Y1, r.X2, r.Y2);
}

void TPainter::Text(TPoint at, std::string_view text, int color) const
{
    Screen().SetColor(color);
    Screen().OutTextXY(at.X + offset.X, at.Y + offset.Y, text);
}

int SaveUnder(const TRect& area)
{
    // Must outlive the call below, so that it works on the whole screen and without the cursor in
    // the picture.
    const TPainter wholeScreen;
    return SaveScreenArea(area.X1, area.Y1, area.X2, area.Y2);
}

void RestoreUnder(int handle)
{
    if (handle == NoScreenArea)
        return;
    const TPainter wholeScreen;
    RestoreScreenArea(handle);
}

} // namespace somniva
