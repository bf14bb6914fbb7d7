#include "platform/host/sdl/scaling.h"

#include <algorithm>
#include <vector>

namespace host {
namespace {

struct Range {
    int First, End;
};

// The picture's pixels that one of the window's shows.
Range Behind(const ScaledAxis& axis, int position)
{
    if (axis.WindowLength >= axis.PictureLength)
        return {axis.ToPicture(position), axis.ToPicture(position) + 1};
    const int offset = position - axis.Start;
    return {offset * axis.PictureLength / axis.WindowLength,
            (offset + 1) * axis.PictureLength / axis.WindowLength};
}

// The window's pixels that may show some of these.
Range Showing(const ScaledAxis& axis, int first, int count)
{
    const int end =
        ((first + count) * axis.WindowLength + axis.PictureLength - 1) / axis.PictureLength;
    return {axis.Start + first * axis.WindowLength / axis.PictureLength, axis.Start + end};
}

std::uint32_t Blend(const Picture& picture, Range columns, Range rows)
{
    std::uint32_t red = 0, green = 0, blue = 0;
    for (int y = rows.First; y < rows.End; ++y) {
        for (int x = columns.First; x < columns.End; ++x) {
            const std::uint32_t color = picture.Palette[picture.Pixels[y * picture.Size.Width + x]];
            red += color >> 16;
            green += color >> 8 & 0xFF;
            blue += color & 0xFF;
        }
    }
    const int count = (columns.End - columns.First) * (rows.End - rows.First);
    return red / count << 16 | green / count << 8 | blue / count;
}

} // namespace

int ScaledAxis::ToWindow(int position) const
{
    return Start + (2 * position + 1) * WindowLength / (2 * PictureLength);
}

int ScaledAxis::ToPicture(int position) const
{
    return (2 * (position - Start) + 1) * PictureLength / (2 * WindowLength);
}

Scaling::Scaling(Size picture, Size window)
{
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
    std::vector<Range> columns;
    for (int x = across.First; x < across.End; ++x)
        columns.push_back(Behind(X, x));

    const bool shrunk = X.WindowLength < X.PictureLength || Y.WindowLength < Y.PictureLength;
    for (int y = down.First; y < down.End; ++y) {
        const Range rows = Behind(Y, y);
        const std::uint8_t* from = &picture.Pixels[rows.First * picture.Size.Width];
        std::uint32_t* to = window + y * pixelsPerRow + across.First;
        for (const Range column : columns)
            *to++ = shrunk ? Blend(picture, column, rows) : picture.Palette[from[column.First]];
    }
    return {across.First, down.First, across.End - across.First, down.End - down.First};
}

} // namespace host
