// The canvas's lines. Each is cut to the clipping rectangle before it is walked, and has the same
// pixels there as it would have had uncut.
#include "platform/graphics/canvas.h"

#include <cstdlib>

namespace graphics {
namespace {

// A line at exactly 45 degrees is not steep and is walked along x.
bool IsSteep(Point from, Point to)
{
    return std::abs(to.Y - from.Y) > std::abs(to.X - from.X);
}

Point Transposed(Point p)
{
    return {p.Y, p.X};
}

Rect Transposed(const Rect& r)
{
    return {r.Y1, r.X1, r.Y2, r.X2};
}

} // namespace

Canvas::Pen Canvas::LinePen() const
{
    // Mark computes (pixel & Kept) ^ Value: with 0xFF the old pixel is XORed with the value, with
    // 0 it is replaced.
    return {.Value = PixelValue(settings.Color),
            .Kept = static_cast<std::uint8_t>(settings.WriteMode == WriteMode::Xor ? 0xFF : 0),
            .Style = settings.LineStyle,
            .Thickness = settings.Thickness};
}

void Canvas::Line(int x1, int y1, int x2, int y2)
{
    Stroke(OnCanvas(x1, y1), OnCanvas(x2, y2), LinePen());
}

void Canvas::LineTo(int x, int y)
{
    Line(position.X, position.Y, x, y);
    position = {x, y};
}

// All that falls on one column is gathered and drawn as one stroke.
void Canvas::PolylineTo(std::span<const Point> points)
{
    // Gathering works only for thin, solid, replacing lines. In XOR mode the points shared by two
    // lines would have to be drawn twice, and a line pattern starts anew with each line.
    const Pen pen = LinePen();
    if (points.empty() || pen.Kept != 0 || pen.Style != LineStyle::Solid ||
        pen.Thickness != Thickness::Normal) {
        for (const Point point : points)
            LineTo(point.X, point.Y);
        return;
    }

    Point from = OnCanvas(position.X, position.Y);
    Rect column = Spanned(from.X, from.Y, from.X, from.Y);
    // Stretches the waiting column to take in row y.
    const auto reach = [&](int y) {
        column.Y1 = std::min(column.Y1, y);
        column.Y2 = std::max(column.Y2, y);
    };
    const auto draw = [&] {
        const Rect visible = Intersection(column, clip);
        if (visible.Empty())
            return;
        changes = Union(changes, visible);
        StraightStroke(visible, pen);
    };
    for (const Point point : points) {
        const Point to = OnCanvas(point.X, point.Y);
        // A step to the next column splits the line in two vertical runs. From (0, 0) to (1, 4)
        // the middle is row 2: the old column reaches down to row 1 and the new one starts at row
        // 2. Going up from (0, 4) to (1, 0), the old column ends at row 2 and the new one starts
        // at row 1. SlantedStroke divides the pixels in the same way.
        if (to.X == from.X + 1) {
            // The middle row of the line belongs to its lower end's column.
            const int middle = std::min(from.Y, to.Y) + (std::abs(to.Y - from.Y) + 1) / 2;
            reach(middle - (from.Y < to.Y));
            draw();
            const int entry = middle - (to.Y < from.Y);
            column = {to.X, entry, to.X, entry};
        } else if (to.X != from.X) {
            draw();
            ThinStroke(from, to, pen);
            column = {to.X, to.Y, to.X, to.Y};
        }
        reach(to.Y);
        from = to;
    }
    draw();
    position = points.back();
}

// No corner is drawn twice, which in XOR mode would take it away again.
void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const Point a = OnCanvas(x1, y1), b = OnCanvas(x2, y2);
    const Rect r = Spanned(a.X, a.Y, b.X, b.Y);
    const Pen pen = LinePen();
    Stroke({r.X1, r.Y1}, {r.X2, r.Y1}, pen);
    if (r.Height() > 1)
        Stroke({r.X1, r.Y2}, {r.X2, r.Y2}, pen);
    // The two horizontal edges already fill a height of 1 or 2. With a height of 2 the sides below
    // would run from the bottom row back to the top one and draw the corners again.
    if (r.Height() <= 2)
        return;
    Stroke({r.X1, r.Y1 + 1}, {r.X1, r.Y2 - 1}, pen);
    if (r.Width() > 1)
        Stroke({r.X2, r.Y1 + 1}, {r.X2, r.Y2 - 1}, pen);
}

void Canvas::Stroke(Point from, Point to, const Pen& pen)
{
    ThinStroke(from, to, pen);
    if (pen.Thickness == Thickness::Normal)
        return;
    // A thick line is three thin ones side by side, shifted across the main direction: sideways if
    // steep, else up and down. Thus no pixel is met twice, which matters in XOR mode.
    for (const int side : {-1, 1}) {
        const Point by = IsSteep(from, to) ? Point{side, 0} : Point{0, side};
        ThinStroke({from.X + by.X, from.Y + by.Y}, {to.X + by.X, to.Y + by.Y}, pen);
    }
}

void Canvas::ThinStroke(Point from, Point to, const Pen& pen)
{
    const Rect box = Spanned(from.X, from.Y, to.X, to.Y);
    const Rect visible = Intersection(box, clip);
    if (visible.Empty())
        return;
    // This is the visible part of the bounding box, so for a slanted line it may be larger than
    // what is drawn.
    changes = Union(changes, visible);
    if (from.X == to.X || from.Y == to.Y)
        StraightStroke(box, pen);
    else
        SlantedStroke(from, to, pen);
}

void Canvas::StraightStroke(const Rect& line, Pen pen)
{
    // The caller has made sure that something is visible. The line is one pixel wide or one pixel
    // high, so the greater extent is its length.
    const Rect visible = Intersection(line, clip);
    const int stride = line.Width() == 1 ? frame.Width : 1;
    const int length = std::max(visible.Width(), visible.Height());
    std::uint8_t* const first = Address(visible.X1, visible.Y1);
    if (pen.Style == LineStyle::Solid && pen.Kept == 0) {
        for (int i = 0; i < length; ++i)
            first[i * stride] = pen.Value;
        return;
    }
    // The pattern counts from the uncut line's left or upper end. A dashed line that starts 5
    // pixels left of the clipping rectangle begins there with step 5, the first of a gap of three.
    const int cutOff = (visible.X1 - line.X1) + (visible.Y1 - line.Y1);
    for (int i = 0; i < length; ++i) {
        if (pen.IsDown(cutOff + i))
            pen.Mark(first[i * stride]);
    }
}

// Walks along x. A steep line is walked in the transposed picture.
void Canvas::SlantedStroke(Point from, Point to, Pen pen)
{
    const bool steep = IsSteep(from, to);
    const Rect window = steep ? Transposed(clip) : clip;
    const int strideX = steep ? frame.Width : 1, strideY = steep ? 1 : frame.Width;
    if (steep) {
        from = Transposed(from);
        to = Transposed(to);
    }
    // Always walking with rising x gives the same pixels from either end.
    if (from.X > to.X)
        std::swap(from, to);

    const int firstX = std::max(from.X, window.X1), lastX = std::min(to.X, window.X2);
    const int direction = to.Y > from.Y ? 1 : -1;
    // Doubled, so that starting at half a run rounds to the nearest row.
    const std::int64_t run = 2 * (to.X - from.X), rise = 2 * std::abs(to.Y - from.Y);
    // Jumps straight to the first visible column. From (0, 0) to (10, 4), run is 20 and rise 8;
    // starting at x = 3, climbed is 34, which gives row 1 and remainder 14. The run cannot be
    // zero, since ThinStroke sends vertical lines to StraightStroke.
    const std::int64_t climbed = (firstX - from.X) * rise + run / 2;
    int y = from.Y + direction * static_cast<int>(climbed / run);
    std::int64_t remainder = climbed % run;

    std::uint8_t* const pixels = frame.Pixels.data();
    for (int x = firstX; x <= lastX; ++x) {
        // Rows outside the window are passed over but still walked, as the line may enter it
        // later.
        if (y >= window.Y1 && y <= window.Y2 && pen.IsDown(x - from.X))
            pen.Mark(pixels[x * strideX + y * strideY]);
        remainder += rise;
        // The walk follows the longer direction, so rise never exceeds run and one step of y for
        // each x is enough.
        if (remainder >= run) {
            remainder -= run;
            y += direction;
        }
    }
}

} // namespace graphics
