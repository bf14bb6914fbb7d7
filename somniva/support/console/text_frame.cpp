/*
 * Keeps a grid of characters with attributes and paints it into a rectangle of the graphics
 * screen. WriteChars, ClrScr and ClrEol go through Fill, which stores the cells and has DrawRegion
 * paint the same ones, so grid and picture change together. ScrollUp moves the grid rows and the
 * pixels separately and must move both by one line. The methods that draw open a FrameDrawing
 * first, which selects the frame's text style and the full viewport. Cells given to Fill and
 * DrawRegion must lie inside the grid, as neither checks them.
 */
#include "somniva/support/console/text_frame.h"

#include "platform/graphics/guards.h"
#include "somniva/support/console/text_screen.h"

#include <algorithm>

namespace somniva {
namespace {

using graphics::Rect;
using graphics::Screen;

constexpr int TabSize = 8;
constexpr int BorderWidth = 4;
constexpr int CursorWidth = 8, CursorHeight = 2;
constexpr std::size_t MaxTitleLength = 20;

// Text can be written in the middle of any other drawing, whose state it neither uses nor changes.
class FrameDrawing {
public:
    explicit FrameDrawing(const graphics::TextStyle& style)
    {
        const graphics::DrawSettings& now = Screen().Settings();
        // Bars are filled with the background colour, so that drawing one clears its area.
        Screen().SetSettings(
            {.Color = now.Color, .FillColor = now.BkColor, .BkColor = now.BkColor, .Text = style});
    }

private:
    // Members are built before the constructor's body runs, so this guard is in place before
    // SetSettings changes anything.
    graphics::ScopedSettings settings;
    graphics::ScopedViewport viewport{Screen().FullViewport()};
};

} // namespace

// The text style is kept together with the sizes measured in it, so that later drawing still fits
// the cells when the program has chosen another style.
TTextFrame::TTextFrame(const Rect& pixels, std::int32_t options, std::string_view frameTitle,
                       std::uint8_t attr)
    : Attr(attr), bounds(pixels), hasBorder(options & tfBorder),
      title(frameTitle.substr(0, MaxTitleLength)), textStyle(Screen().Settings().Text),
      cellWidth(Screen().TextWidth("m")), cellHeight(Screen().TextHeight("Hp")),
      baseline(Screen().TextHeight("H")),
      textYOffset(textStyle.Font == graphics::Font::Default ? 0 : -Screen().TextHeight("X") / 4)
{
    Rect area = bounds;
    if (hasBorder) {
        area = {area.X1 + BorderWidth, area.Y1 + (title.empty() ? BorderWidth : cellHeight + 2),
                area.X2 - BorderWidth, area.Y2 - BorderWidth};
    }
    origin = {area.X1, area.Y1};
    // At least one cell, however small the rectangle: the grid is never empty and the window
    // always has a valid range. A remainder stays unused: 100 pixels with cells of 8 give 12
    // columns.
    cols = std::max(area.Width() / cellWidth, 1);
    rows = std::max(area.Height() / cellHeight, 1);
    grid.assign(cols * rows, {' ', Attr});
    window = {1, 1, cols, rows};
}

void TTextFrame::SetWindow(const Rect& cells)
{
    const Rect whole{1, 1, cols, rows};
    // A rectangle lies inside the grid when cutting it to the grid changes nothing. In a grid of
    // 80 columns, 1 to 81 is cut to 1 to 80, so it is refused.
    window = !cells.Empty() && Intersection(cells, whole) == cells ? cells : whole;
    // Pulls the old cursor into the new window.
    GotoXY(cursor.X, cursor.Y);
}

void TTextFrame::GotoXY(int x, int y)
{
    // std::clamp needs ordered limits; SetWindow sees to that by refusing empty rectangles.
    cursor = {std::clamp(x, window.X1, window.X2), std::clamp(y, window.Y1, window.Y2)};
}

void TTextFrame::WriteChars(std::string_view text)
{
    for (const char ch : text) {
        if (static_cast<unsigned char>(ch) >= ' ') {
            // The line is broken only when another character comes. A text that just fills the
            // last row so leaves the cursor right of the window and does not scroll.
            if (cursor.X > window.X2)
                NewLine();
            Fill({cursor.X, cursor.Y, cursor.X, cursor.Y}, ch);
            ++cursor.X;
        } else if (ch == '\r') {
            NewLine();
        } else if (ch == '\b' && cursor.X > window.X1) {
            --cursor.X;
            Fill({cursor.X, cursor.Y, cursor.X, cursor.Y}, ' ');
        } else if (ch == '\t') {
            Tab();
        } else if (ch == '\a') {
            Bell();
        }
    }
}

void TTextFrame::ClrScr()
{
    Fill(window, ' ');
    cursor = {window.X1, window.Y1};
}

void TTextFrame::ClrEol()
{
    // Behind a full row this rectangle is empty, and nothing is cleared.
    Fill({cursor.X, cursor.Y, window.X2, cursor.Y}, ' ');
}

void TTextFrame::DrawBorder() const
{
    if (!hasBorder)
        return;
    const FrameDrawing drawing(textStyle);
    graphics::Canvas& screen = Screen();
    screen.Bar(bounds.X1, bounds.Y1, bounds.X2, origin.Y - 1);
    // A title lowers the top line by a third of a cell, so that the line meets the letters instead
    // of running above them.
    const int top = bounds.Y1 + (title.empty() ? 0 : cellHeight / 3);
    screen.Rectangle(bounds.X1, top, bounds.X2, bounds.Y2);
    if (title.empty())
        return;
    const int width = screen.TextWidth(title);
    const int left = bounds.Centre().X - width / 2;
    // Opens a gap in the top line, or it would run through the title.
    screen.Bar(left - 4, top, left + width + 2, top);
    screen.OutTextXY(left, bounds.Y1 + textYOffset, title);
}

void TTextFrame::DrawRegion(const Rect& cells) const
{
    const FrameDrawing drawing(textStyle);
    graphics::Canvas& screen = Screen();
    for (int y = cells.Y1; y <= cells.Y2; ++y) {
        for (int x = cells.X1; x <= cells.X2; ++x) {
            const Cell& cell = grid[IndexOf(x, y)];
            const Rect area = PixelsOf({x, y, x, y});
            // All four high bits are the background, so nothing blinks here: 0x1E is colour 14 on
            // background 1. Background 0 stands for the screen's own background colour.
            const int background = cell.Attr >> 4;
            screen.SetFillColor(background != 0 ? background : screen.Settings().BkColor);
            screen.Bar(area.X1, area.Y1, area.X2, area.Y2);
            screen.SetColor(cell.Attr & 0x0F);
            screen.OutTextXY(area.X1, area.Y1 + textYOffset, {&cell.Character, 1});
        }
    }
}

void TTextFrame::ToggleCursor() const
{
    const FrameDrawing drawing(textStyle);
    const Rect cell = PixelsOf({cursor.X, cursor.Y, cursor.X, cursor.Y});
    // The cursor's two rows end just above the baseline: with a baseline of 10 they are rows 8 and
    // 9 of the cell.
    const int top = cell.Y1 + baseline - CursorHeight;
    Screen().SetColor(graphics::White);
    // Xor makes a second call restore the pixels, provided that neither the cursor nor the cell
    // has changed in between.
    Screen().SetWriteMode(graphics::WriteMode::Xor);
    for (int y = top; y < top + CursorHeight; ++y)
        Screen().Line(cell.X1, y, cell.X1 + CursorWidth - 1, y);
}

Rect TTextFrame::PixelsOf(const Rect& cells) const
{
    // Both ends are inclusive: with cells of 8 by 16 and the origin at (10, 20), cell (1, 1)
    // covers (10, 20) to (17, 35).
    return Rect{(cells.X1 - 1) * cellWidth, (cells.Y1 - 1) * cellHeight, cells.X2 * cellWidth - 1,
                cells.Y2 * cellHeight - 1}
        .Moved(origin.X, origin.Y);
}

void TTextFrame::Fill(const Rect& cells, char character)
{
    for (int y = cells.Y1; y <= cells.Y2; ++y)
        std::fill_n(grid.begin() + IndexOf(cells.X1, y), cells.Width(), Cell{character, Attr});
    DrawRegion(cells);
}

void TTextFrame::Tab()
{
    // Stops are at columns 9, 17, 25 and so on, counted from the grid's first column and not the
    // window's. From 9 the next is (8 / 8 + 1) * 8 + 1 = 17.
    const int stop = ((cursor.X - 1) / TabSize + 1) * TabSize + 1;
    if (stop > window.X2) {
        NewLine();
        return;
    }
    Fill({cursor.X, cursor.Y, stop, cursor.Y}, ' ');
    cursor.X = stop;
}

void TTextFrame::NewLine()
{
    cursor.X = window.X1;
    if (cursor.Y < window.Y2)
        ++cursor.Y;
    else
        ScrollUp();
}

// Pixels are moved instead of drawn anew, so that graphics between the lines scroll with them.
void TTextFrame::ScrollUp()
{
    // From the top down, so that each row is read before it is overwritten.
    for (int y = window.Y1; y < window.Y2; ++y) {
        std::copy_n(grid.begin() + IndexOf(window.X1, y + 1), window.Width(),
                    grid.begin() + IndexOf(window.X1, y));
    }
    // A window of one row has nothing to move: the source area would begin below its own end.
    if (window.Height() > 1) {
        const FrameDrawing drawing(textStyle);
        const Rect area = PixelsOf(window);
        Screen().PutImage(area.X1, area.Y1,
                          Screen().GetImage(area.X1, area.Y1 + cellHeight, area.X2, area.Y2));
    }
    Fill({window.X1, window.Y2, window.X2, window.Y2}, ' ');
}

} // namespace somniva
