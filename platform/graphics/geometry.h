// Points and rectangles in pixels.
#pragma once

#include <algorithm>

namespace graphics {

struct Point {
    int X = 0, Y = 0;

    bool operator==(const Point&) const = default;
};

// Both corners belong to it.
struct Rect {
    // The default is empty, with width and height 0, and not the single pixel at (0, 0).
    int X1 = 0, Y1 = 0, X2 = -1, Y2 = -1;

    constexpr int Width() const { return X2 - X1 + 1; }
    constexpr int Height() const { return Y2 - Y1 + 1; }
    constexpr bool Empty() const { return X2 < X1 || Y2 < Y1; }
    // With an even extent the middle is rounded towards zero: 0 to 3 gives 1.
    constexpr Point Centre() const { return {(X1 + X2) / 2, (Y1 + Y2) / 2}; }
    constexpr bool Contains(Point p) const
    {
        return p.X >= X1 && p.X <= X2 && p.Y >= Y1 && p.Y <= Y2;
    }
    constexpr Rect Moved(int dx, int dy) const { return {X1 + dx, Y1 + dy, X2 + dx, Y2 + dy}; }
    bool operator==(const Rect&) const = default;
};

// The rectangle between two opposite corners, whichever they are.
constexpr Rect Spanned(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

constexpr Rect Intersection(const Rect& a, const Rect& b)
{
    // Rectangles that do not meet give an empty one: 0 to 3 and 5 to 9 yield 5 to 3. Its width may
    // be negative, so test Empty() before using it.
    return {std::max(a.X1, b.X1), std::max(a.Y1, b.Y1), std::min(a.X2, b.X2), std::min(a.Y2, b.Y2)};
}

constexpr Rect Union(const Rect& a, const Rect& b)
{
    // The corners of an empty rectangle mean nothing; taking in those of the default one would
    // stretch the result to (0, 0).
    if (a.Empty() || b.Empty())
        return a.Empty() ? b : a;
    return {std::min(a.X1, b.X1), std::min(a.Y1, b.Y1), std::max(a.X2, b.X2), std::max(a.Y2, b.Y2)};
}

} // namespace graphics
