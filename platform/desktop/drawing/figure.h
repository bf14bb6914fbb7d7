// Line drawings with smooth edges, of which the font and the icons are made.
//
// A figure is written as paths with blanks between them, and a path as a run of points of two
// digits each, x and then y. A point in brackets is a corner that the path rounds off on its way to
// the next one: "40(80)84" is a quarter of a circle. A path of one point is a dot.
#pragma once

#include "platform/desktop/drawing/sheet.h"

#include <functional>
#include <string_view>
#include <vector>

namespace desktop {

// The digit that stands for a figure's full width and height.
inline constexpr int FigureGrid = 8;

// In pixels; whole numbers are the middles of pixels.
struct Spot {
    double X = 0, Y = 0;
};

class Figure {
public:
    using Placement = std::function<Spot(int x, int y)>;

    Figure(std::string_view paths, const Placement& place, double penWidth);

    Rect Bounds() const;
    // How much of the pixel the round pen covers, from 0 to 1.
    double Coverage(Point pixel) const;

private:
    struct Segment {
        Spot From, To;
        double DistanceTo(Point pixel) const;
    };

    void AddPath(std::string_view path, const Placement& place);
    void AddCurve(Spot from, Spot corner, Spot to);

    std::vector<Segment> segments;
    double reach; // from a path to the first pixel that the pen leaves alone
};

} // namespace desktop
