/*
 * Holds the frame, the viewport and the transfer of pixels and images. Positions relative to the
 * viewport pass through OnCanvas, then the target rectangle is cut to what may be touched, and
 * only then are bytes in the frame addressed. Bars and single pixels go through Fill and obey the
 * clipping rectangle, while images are cut at the canvas's edges alone. What is written also
 * widens the changed rectangle, which TakeChanges hands over and empties.
 */
#include "platform/graphics/canvas.h"

#include <utility>

namespace graphics {
namespace {

constexpr std::uint32_t StandardColors[] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Far beyond any screen, and small enough that no sum or product of coordinates overflows.
constexpr int Farthest = 1 << 24;

int Bounded(int coordinate)
{
    return std::clamp(coordinate, -Farthest, Farthest);
}

} // namespace

// Members are initialised in the order of their declaration, so the frame has its size before
// Bounds() reads it. A new canvas counts as changed all over.
Canvas::Canvas(int width, int height, int colors)
    : frame{width, height, std::vector<std::uint8_t>(width * height)}, maxColor(colors - 1),
      changes(Bounds())
{
    SetViewport(FullViewport());
}

void Canvas::SetLineStyle(LineStyle style, Thickness thickness)
{
    settings.LineStyle = style;
    settings.Thickness = thickness;
}

void Canvas::SetViewport(const Viewport& port)
{
    viewport = port;
    // Even without clipping the frame's edges remain the limit, because Address checks nothing.
    clip = port.Clip ? Intersection({port.X1, port.Y1, port.X2, port.Y2}, Bounds()) : Bounds();
    position = {};
}

Point Canvas::OnCanvas(int x, int y) const
{
    return {Bounded(x) + Bounded(viewport.X1), Bounded(y) + Bounded(viewport.Y1)};
}

std::uint8_t Canvas::PixelValue(int color) const
{
    // The highest colour serves as a bit mask, which needs a power of two as the number of
    // colours: with 16, colour 18 becomes 18 & 15 = 2.
    return static_cast<std::uint8_t>(maxColor == 1 ? color != Black : color & maxColor);
}

void Canvas::ClearDevice()
{
    std::ranges::fill(frame.Pixels, PixelValue(settings.BkColor));
    changes = Bounds();
    position = {};
}

void Canvas::PutPixel(int x, int y, int color)
{
    const Point p = OnCanvas(x, y);
    Fill({p.X, p.Y, p.X, p.Y}, PixelValue(color));
}

int Canvas::GetPixel(int x, int y) const
{
    const Point p = OnCanvas(x, y);
    return Bounds().Contains(p) ? frame.At(p.X, p.Y) : 0;
}

void Canvas::Bar(int x1, int y1, int x2, int y2)
{
    const Point a = OnCanvas(x1, y1), b = OnCanvas(x2, y2);
    Fill(Spanned(a.X, a.Y, b.X, b.Y), PixelValue(settings.FillColor));
}

void Canvas::Fill(const Rect& area, std::uint8_t value)
{
    const Rect visible = Intersection(area, clip);
    // An empty intersection can have corners outside the frame, so it must not reach Address.
    if (visible.Empty())
        return;
    for (int y = visible.Y1; y <= visible.Y2; ++y)
        std::fill_n(Address(visible.X1, y), visible.Width(), value);
    changes = Union(changes, visible);
}

Image Canvas::GetImage(int x1, int y1, int x2, int y2) const
{
    const Point a = OnCanvas(x1, y1), b = OnCanvas(x2, y2);
    const Rect area = Spanned(a.X, a.Y, b.X, b.Y);
    Image image{area.Width(), area.Height()};
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height);
    const Rect visible = Intersection(area, Bounds());
    if (visible.Empty())
        return image;
    for (int y = visible.Y1; y <= visible.Y2; ++y) {
        // With the area starting at x = -3, the visible part starts at 0 and lands in column 3 of
        // the image; columns 0 to 2 keep the zeros from resize.
        std::copy_n(&frame.Pixels[y * frame.Width + visible.X1], visible.Width(),
                    &image.Pixels[(y - area.Y1) * image.Width + visible.X1 - area.X1]);
    }
    return image;
}

void Canvas::PutImage(int x, int y, const Image& image, WriteMode mode)
{
    const Point corner = OnCanvas(x, y);
    const Rect area = Rect{0, 0, image.Width - 1, image.Height - 1}.Moved(corner.X, corner.Y);
    const Rect visible = Intersection(area, Bounds());
    if (visible.Empty())
        return;
    for (int row = visible.Y1; row <= visible.Y2; ++row) {
        const auto* from = &image.Pixels[(row - area.Y1) * image.Width + visible.X1 - area.X1];
        std::uint8_t* to = Address(visible.X1, row);
        if (mode == WriteMode::Copy) {
            std::copy_n(from, visible.Width(), to);
            continue;
        }
        for (int i = 0; i < visible.Width(); ++i)
            to[i] ^= PixelValue(from[i]);
    }
    changes = Union(changes, visible);
}

Palette Canvas::GetPalette() const
{
    Palette palette;
    for (std::size_t value = 0; value < palette.size(); ++value)
        palette[value] = StandardColors[value % std::size(StandardColors)];
    // PixelValue makes 1 of every colour but black, and the standard table would show that as
    // blue.
    if (maxColor == 1)
        palette[1] = StandardColors[White];
    return palette;
}

Rect Canvas::TakeChanges()
{
    // The default rectangle left behind is empty, and Union ignores it.
    return std::exchange(changes, {});
}

} // namespace graphics
