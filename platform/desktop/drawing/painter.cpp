#include "platform/desktop/drawing/painter.h"

namespace desktop {

Painter::Painter(Sheet& sheet, const Font& font, Point origin, const Rect& clip)
    : sheet(sheet), font(font), origin(origin), clip(clip)
{
}

Painter Painter::Within(const Rect& part) const
{
    const Rect onSheet = part.Moved(origin.X, origin.Y);
    return {sheet, font, {onSheet.X1, onSheet.Y1}, Intersection(onSheet, clip)};
}

void Painter::Fill(const Rect& area, Color color) const
{
    sheet.Fill(Intersection(area.Moved(origin.X, origin.Y), clip), color);
}

void Painter::Border(const Rect& area, Color upperLeft, Color lowerRight) const
{
    const Rect inner = Inset(area, font.Hairline());
    Fill({area.X1, area.Y1, area.X2, inner.Y1 - 1}, upperLeft);
    Fill({area.X1, area.Y1, inner.X1 - 1, area.Y2}, upperLeft);
    Fill({area.X1, inner.Y2 + 1, area.X2, area.Y2}, lowerRight);
    Fill({inner.X2 + 1, area.Y1, area.X2, area.Y2}, lowerRight);
}

void Painter::Text(Point corner, std::string_view line, Color color) const
{
    for (const char character : line) {
        Draw(font.FigureOf(character, corner), color);
        corner.X += font.Advance(character);
    }
}

void Painter::CentredText(const Rect& area, std::string_view line, Color color) const
{
    const Rect place = CentredIn(area, font.Width(line), font.LineHeight());
    Text({place.X1, place.Y1}, line, color);
}

void Painter::Draw(Icon icon, const Rect& square) const
{
    // Half a step stays free on every side, for the pen.
    const double step = square.Width() / (FigureGrid + 1.0);
    const auto place = [&](int x, int y) {
        return Spot{square.X1 - 0.5 + (x + 0.5) * step, square.Y1 - 0.5 + (y + 0.5) * step};
    };
    for (const IconLayer& layer : icon)
        Draw(Figure(layer.Paths, place, layer.PenWidth * step), layer.Color);
}

void Painter::Draw(const Figure& figure, Color color) const
{
    const Rect area = Intersection(figure.Bounds(), clip.Moved(-origin.X, -origin.Y));
    for (int y = area.Y1; y <= area.Y2; ++y) {
        for (int x = area.X1; x <= area.X2; ++x)
            sheet.Blend({origin.X + x, origin.Y + y}, color, figure.Coverage({x, y}));
    }
}

} // namespace desktop
