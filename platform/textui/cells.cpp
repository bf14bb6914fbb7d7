/*
 * Paints text and colours on a shared grid through nested rectangles. Every write to a cell goes
 * through CellAt, which turns local coordinates into those of the grid and answers null outside
 * the rectangle or the grid. So the painting loops may run past an edge without checks of their
 * own.
 */
#include "platform/textui/cells.h"

#include "platform/dos/paths.h"

#include <algorithm>
#include <utility>

namespace textui {

Painter Painter::Inside(const Rect& part) const
{
    // Right and Bottom are cut to this painter's size: in an area 40 wide that starts at column
    // 10, a part from 2 to 50 covers the columns 12 to 49.
    return {grid,
            {area.Left + part.Left, area.Top + part.Top, area.Left + std::min(part.Right, Width()),
             area.Top + std::min(part.Bottom, Height())}};
}

void Painter::Fill(char character, Attribute colour) const
{
    // The width is negative when a part begins beyond the right edge of its owner, and a string
    // cannot have such a length.
    for (int y = 0; y < Height(); ++y)
        Text({0, y}, std::string(std::max(Width(), 0), character), colour);
}

void Painter::Shade(Attribute colour) const
{
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            if (Cell* cell = CellAt({x, y}))
                cell->Colour = colour;
        }
    }
}

void Painter::Frame(std::string_view characters, Attribute colour) const
{
    const auto row = [&](int y, char left, char middle, char right) {
        Text({0, y}, left + std::string(std::max(Width() - 2, 0), middle) + right, colour);
    };
    row(0, characters[0], characters[4], characters[1]);
    for (int y = 1; y < Height() - 1; ++y)
        row(y, characters[5], ' ', characters[5]);
    row(Height() - 1, characters[2], characters[4], characters[3]);
}

void Painter::Text(Point at, std::string_view text, Attribute colour) const
{
    // A character outside is dropped but still takes its place: "abcd" at column -2 shows "cd"
    // from column 0.
    for (const char character : text) {
        if (Cell* cell = CellAt(at))
            *cell = {character, colour};
        ++at.X;
    }
}

void Painter::ControlText(Point at, std::string_view text, Attribute colour,
                          Attribute highlight) const
{
    for (const char character : text) {
        if (character == '~')
            std::swap(colour, highlight);
        else
            Text({at.X++, at.Y}, {&character, 1}, colour);
    }
}

void Painter::PlaceCursor(Point at) const
{
    if (CellAt(at))
        grid.Cursor = Point{area.Left + at.X, area.Top + at.Y};
}

Cell* Painter::CellAt(Point at) const
{
    const Point p{area.Left + at.X, area.Top + at.Y};
    // The row must be checked before grid.Rows is indexed with it.
    const bool onGrid =
        p.Y >= 0 && p.Y < std::ssize(grid.Rows) && p.X >= 0 && p.X < std::ssize(grid.Rows[p.Y]);
    return onGrid && area.Contains(p) ? &grid.Rows[p.Y][p.X] : nullptr;
}

int ControlTextWidth(std::string_view text)
{
    return static_cast<int>(std::ssize(text) - std::ranges::count(text, '~'));
}

char HotKeyOf(std::string_view text)
{
    // Only the first mark counts: "O~K~" gives K.
    const std::size_t mark = text.find('~');
    return mark == text.npos ? '\0' : dos::UpperCase(text.substr(mark + 1, 1))[0];
}

} // namespace textui
