// A canvas that is drawn on in true colours. Its palette grows as colours are used.
#pragma once

#include "platform/desktop/drawing/colors.h"
#include "platform/graphics/canvas.h"

#include <unordered_map>

namespace desktop {

using graphics::Point;
using graphics::Rect;

class Sheet {
public:
    Sheet(int width, int height);

    void Fill(const Rect& area, Color color);
    // Covers the pixel in part: `coverage` runs from 0 to 1.
    void Blend(Point at, Color color, double coverage);
    Color At(Point at) const { return palette[canvas.GetPixel(at.X, at.Y)]; }

    const graphics::Image& Frame() const { return canvas.Frame(); }
    const graphics::Palette& Palette() const { return palette; }
    Rect TakeChanges() { return canvas.TakeChanges(); }

private:
    int IndexOf(Color color);
    int NearestTo(Color color) const;

    graphics::Canvas canvas;
    graphics::Palette palette{};
    std::unordered_map<Color, int> indices{{colors::Black, 0}};
};

} // namespace desktop
