#include "platform/desktop/drawing/figure.h"

#include <cmath>
#include <numbers>
#include <ranges>

namespace desktop {

Figure::Figure(std::string_view paths, const Placement& place, double penWidth)
    : reach((penWidth + 1) / 2)
{
    for (const auto path : std::views::split(paths, ' '))
        AddPath({path.begin(), path.end()}, place);
}

void Figure::AddPath(std::string_view path, const Placement& place)
{
    const auto spotAt = [&](std::size_t i) { return place(path[i] - '0', path[i + 1] - '0'); };
    constexpr std::size_t PointLength = 2, CornerLength = 4;

    segments.push_back({spotAt(0), spotAt(0)});
    for (std::size_t i = PointLength; i < path.size(); i += PointLength) {
        const Spot from = segments.back().To;
        if (path[i] == '(') {
            AddCurve(from, spotAt(i + 1), spotAt(i + CornerLength));
            i += CornerLength;
        } else {
            segments.push_back({from, spotAt(i)});
        }
    }
}

void Figure::AddCurve(Spot from, Spot corner, Spot to)
{
    constexpr int Pieces = 8;
    for (int piece = 1; piece <= Pieces; ++piece) {
        const double angle = std::numbers::pi / 2 * piece / Pieces;
        const double leaving = 1 - std::sin(angle), arriving = 1 - std::cos(angle);
        const auto along = [&](double Spot::*axis) {
            return corner.*axis + (from.*axis - corner.*axis) * leaving +
                   (to.*axis - corner.*axis) * arriving;
        };
        segments.push_back({segments.back().To, {along(&Spot::X), along(&Spot::Y)}});
    }
}

Rect Figure::Bounds() const
{
    const auto margin = static_cast<int>(reach) + 2;
    Rect bounds;
    for (const Segment& segment : segments) {
        const Rect around{-margin, -margin, margin, margin};
        bounds = Union(
            bounds, around.Moved(static_cast<int>(segment.To.X), static_cast<int>(segment.To.Y)));
    }
    return bounds;
}

double Figure::Coverage(Point pixel) const
{
    double nearest = reach;
    for (const Segment& segment : segments)
        nearest = std::min(nearest, segment.DistanceTo(pixel));
    return std::min(reach - nearest, 1.0);
}

double Figure::Segment::DistanceTo(Point pixel) const
{
    const Spot run{To.X - From.X, To.Y - From.Y}, off{pixel.X - From.X, pixel.Y - From.Y};
    const double squared = run.X * run.X + run.Y * run.Y;
    const double share =
        squared > 0 ? std::clamp((off.X * run.X + off.Y * run.Y) / squared, 0.0, 1.0) : 0;
    const Spot gap{off.X - share * run.X, off.Y - share * run.Y};
    return std::sqrt(gap.X * gap.X + gap.Y * gap.Y);
}

} // namespace desktop
