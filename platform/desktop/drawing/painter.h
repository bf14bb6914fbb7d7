// Draws within one window or control, in coordinates that count from its upper left corner.
#pragma once

#include "platform/desktop/drawing/font.h"

#include <span>

namespace desktop {

// Icons are figures in layers, the lowest first.
struct IconLayer {
    desktop::Color Color;
    double PenWidth; // in steps of the figure's grid
    std::string_view Paths;
};
using Icon = std::span<const IconLayer>;

class Painter {
public:
    // Both the origin and the only area that may change are in the sheet's coordinates.
    Painter(Sheet& sheet, const Font& font, Point origin, const Rect& clip);
    // For a part of this painter's area.
    Painter Within(const Rect& part) const;

    const Font& TextFont() const { return font; }

    void Fill(const Rect& area, Color color) const;
    // A hairline along the inside.
    void Border(const Rect& area, Color upperLeft, Color lowerRight) const;
    void Border(const Rect& area, Color color) const { Border(area, color, color); }
    void Text(Point corner, std::string_view line, Color color) const;
    void CentredText(const Rect& area, std::string_view line, Color color) const;
    void Draw(Icon icon, const Rect& square) const;

private:
    void Draw(const Figure& figure, Color color) const;

    Sheet& sheet;
    const Font& font;
    Point origin;
    Rect clip;
};

constexpr Rect Inset(const Rect& area, int by)
{
    return {area.X1 + by, area.Y1 + by, area.X2 - by, area.Y2 - by};
}

constexpr Rect Sized(Point corner, int width, int height)
{
    return {corner.X, corner.Y, corner.X + width - 1, corner.Y + height - 1};
}

// The same size at (0, 0).
constexpr Rect Extent(const Rect& area)
{
    return area.Moved(-area.X1, -area.Y1);
}

constexpr Rect CentredIn(const Rect& area, int width, int height)
{
    return Sized({area.X1 + (area.Width() - width) / 2, area.Y1 + (area.Height() - height) / 2},
                 width, height);
}

} // namespace desktop
