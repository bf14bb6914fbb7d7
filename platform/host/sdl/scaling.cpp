/*
 * Fits a picture into a window and paints the part that changed, all in integer arithmetic. The
 * constructor fixes one ScaledAxis for each direction, and Paint uses them to find the window's
 * pixels to redraw. It then either copies the nearest pixel or, when an axis shrinks, blends the
 * pixels that Behind lists. Positions are in the picture's pixels or the window's, and only the
 * window's include Start.
 */
#include "platform/host/sdl/scaling.h"

#include <algorithm>
#include <vector>

namespace host {
namespace {

struct Range {
    int First, End;
};

// The window's pixels that may show some of these.
Range Showing(const ScaledAxis& axis, int first, int count)
{
    // Rounded up, while the start is rounded down, so that partly covered pixels are redrawn too.
    // With 4 pixels shown on 10, pixel 1 spans 2.5 to 5 and gives 2 up to 5.
    const int end =
        ((first + count) * axis.WindowLength + axis.PictureLength - 1) / axis.PictureLength;
    return {axis.Start + first * axis.WindowLength / axis.PictureLength, axis.Start + end};
}

// One of the picture's pixels, and how much of it lies behind a pixel of the window.
struct Share {
    int Position;
    std::uint32_t Weight; // those of one window pixel add up to the picture's length
};
using Shares = std::vector<Share>;

Shares Behind(const ScaledAxis& axis, int position)
{
    // Measured in units that make a window pixel PictureLength long and a picture pixel
    // WindowLength long, which keeps the shares exact. With 3 pixels on 2, window pixel 0 spans 0
    // to 3 and gets weight 2 of pixel 0 and 1 of pixel 1.
    const int from = (position - axis.Start) * axis.PictureLength, to = from + axis.PictureLength;
    const int length = axis.WindowLength;
    Shares shares;
    for (int at = from / length; at * length < to; ++at) {
        const int weight = std::min(to, (at + 1) * length) - std::max(from, at * length);
        shares.push_back({at, static_cast<std::uint32_t>(weight)});
    }
    return shares;
}

std::uint32_t Blend(const Picture& picture, const Shares& columns, const Shares& rows)
{
    std::uint32_t red = 0, green = 0, blue = 0;
    for (const Share row : rows) {
        const std::uint8_t* pixels = &picture.Pixels[row.Position * picture.Size.Width];
        for (const Share column : columns) {
            const std::uint32_t color = picture.Palette[pixels[column.Position]];
            const std::uint32_t weight = row.Weight * column.Weight;
            red += weight * (color >> 16);
            green += weight * (color >> 8 & 0xFF);
            blue += weight * (color & 0xFF);
        }
    }
    // The weights add up to this product. A sum reaches at most 255 times it, which fits 32 bits
    // up to about 16.8 million pixels.
    const std::uint32_t whole = picture.Size.Width * picture.Size.Height;
    return (red | green | blue) == 0 ? 0 : red / whole << 16 | green / whole << 8 | blue / whole;
}

} // namespace

int ScaledAxis::ToWindow(int position) const
{
    // Doubled to reach the pixel's middle without fractions: with 4 pixels on 10, pixel 1 gives 3
    // * 10 / 8 = 3, and ToPicture(3) gives 28 / 20 = 1 again.
    return Start + (2 * position + 1) * WindowLength / (2 * PictureLength);
}

int ScaledAxis::ToPicture(int position) const
{
    // Not clamped: a position outside the shown range can give one outside the picture.
    return (2 * (position - Start) + 1) * PictureLength / (2 * WindowLength);
}

Scaling::Scaling(Size picture, Size window)
{
    // A 640x400 picture in a 1000x500 window becomes 800x500, with 100 pixels free on either side.
    // The minimum of 1 keeps ToPicture from dividing by zero.
    const int width =
        std::max(1, std::min(window.Width, window.Height * picture.Width / picture.Height));
    const int height =
        std::max(1, std::min(window.Height, window.Width * picture.Height / picture.Width));
    X = {picture.Width, (window.Width - width) / 2, width};
    Y = {picture.Height, (window.Height - height) / 2, height};
}

Area Scaling::Paint(const Picture& picture, Area changed, std::uint32_t* window,
                    int pixelsPerRow) const
{
    const Range across = Showing(X, changed.X, changed.Width);
    const Range down = Showing(Y, changed.Y, changed.Height);
    const bool shrunk = X.WindowLength < X.PictureLength || Y.WindowLength < Y.PictureLength;
    // The columns are the same for every row, so they are worked out once.
    std::vector<Shares> blended;
    std::vector<int> nearest;
    for (int x = across.First; x < across.End; ++x) {
        if (shrunk)
            blended.push_back(Behind(X, x));
        else
            nearest.push_back(X.ToPicture(x));
    }

    for (int y = down.First; y < down.End; ++y) {
        // The row length counts 32-bit pixels, not bytes.
        std::uint32_t* to = window + y * pixelsPerRow + across.First;
        if (shrunk) {
            const Shares rows = Behind(Y, y);
            for (const Shares& columns : blended)
                *to++ = Blend(picture, columns, rows);
        } else {
            const std::uint8_t* from = &picture.Pixels[Y.ToPicture(y) * picture.Size.Width];
            for (const int column : nearest)
                *to++ = picture.Palette[from[column]];
        }
    }
    return {across.First, down.First, across.End - across.First, down.End - down.First};
}

Area PlaceIn(Area room, Size picture)
{
    // A picture that fits keeps its size, since Scaling would enlarge it.
    const bool fits = picture.Width <= room.Width && picture.Height <= room.Height;
    const auto [width, height] =
        fits ? picture : Scaling(picture, {room.Width, room.Height}).Fitted();
    return {room.X + (room.Width - width) / 2, room.Y + (room.Height - height) / 2, width, height};
}

} // namespace host
