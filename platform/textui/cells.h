// The text screen as cells in memory, and painting on a part of it. Cells are counted from 0 and
// texts are code page 437.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace textui {

// Background in the high nibble, foreground in the low one.
using Attribute = std::uint8_t;

struct Point {
    int X = 0, Y = 0;
    bool operator==(const Point&) const = default;
};

// Right and Bottom lie just outside it.
struct Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(Point p) const
    {
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }
    // From the owner's coordinates to those of the rectangle.
    Point Local(Point p) const { return {p.X - Left, p.Y - Top}; }
};

struct Cell {
    char Character = ' ';
    Attribute Colour = 0x07;
    bool operator==(const Cell&) const = default;
};

struct CellGrid {
    std::vector<std::vector<Cell>> Rows;
    std::optional<Point> Cursor;
};

// Upper left, upper right, lower left, lower right, horizontal, vertical.
inline constexpr std::string_view SingleFrame = "\xDA\xBF\xC0\xD9\xC4\xB3";
inline constexpr std::string_view DoubleFrame = "\xC9\xBB\xC8\xBC\xCD\xBA";

// Paints a rectangle of a grid in that rectangle's coordinates, and nothing outside it.
class Painter {
public:
    Painter(CellGrid& target, const Rect& part) : grid(target), area(part) {}

    Painter Inside(const Rect& part) const;
    int Width() const { return area.Width(); }
    int Height() const { return area.Height(); }

    void Fill(char character, Attribute colour) const;
    void Shade(Attribute colour) const;
    // Along the edge, with blanks inside.
    void Frame(std::string_view characters, Attribute colour) const;
    void Text(Point at, std::string_view text, Attribute colour) const;
    // Each "~" switches between the two colours and takes no cell.
    void ControlText(Point at, std::string_view text, Attribute colour, Attribute highlight) const;
    void PlaceCursor(Point at) const;

private:
    Cell* CellAt(Point at) const;

    CellGrid& grid;
    Rect area;
};

// The cells that a control text takes, and its hot key in upper case (0 when it has none).
int ControlTextWidth(std::string_view text);
char HotKeyOf(std::string_view text);

} // namespace textui
