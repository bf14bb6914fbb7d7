#include "platform/desktop/drawing/sheet.h"

#include <cmath>

namespace desktop {
namespace {

// Few enough that all the edges of a dialog fit the palette.
constexpr int CoverageSteps = 10;
constexpr int ChannelShifts[] = {0, 8, 16};

int Channel(Color color, int shift)
{
    return color >> shift & 0xFF;
}

Color Mix(Color paper, Color ink, int steps)
{
    Color mixed = 0;
    for (const int shift : ChannelShifts) {
        const int from = Channel(paper, shift);
        mixed |= (from + (Channel(ink, shift) - from) * steps / CoverageSteps) << shift;
    }
    return mixed;
}

int Difference(Color a, Color b)
{
    int sum = 0;
    for (const int shift : ChannelShifts)
        sum += std::abs(Channel(a, shift) - Channel(b, shift));
    return sum;
}

} // namespace

Sheet::Sheet(int width, int height) : canvas(width, height, std::tuple_size_v<graphics::Palette>) {}

void Sheet::Fill(const Rect& area, Color color)
{
    if (area.Empty())
        return;
    canvas.SetFillColor(IndexOf(color));
    canvas.Bar(area.X1, area.Y1, area.X2, area.Y2);
}

void Sheet::Blend(Point at, Color color, double coverage)
{
    if (const auto steps = static_cast<int>(std::lround(coverage * CoverageSteps)))
        canvas.PutPixel(at.X, at.Y, IndexOf(Mix(At(at), color, steps)));
}

int Sheet::IndexOf(Color color)
{
    if (const auto known = indices.find(color); known != indices.end())
        return known->second;
    const auto next = static_cast<int>(indices.size());
    if (next >= std::ssize(palette))
        return indices[color] = NearestTo(color);
    palette[next] = color;
    return indices[color] = next;
}

int Sheet::NearestTo(Color color) const
{
    const auto distance = [color](Color other) { return Difference(color, other); };
    return static_cast<int>(std::ranges::min_element(palette, {}, distance) - palette.begin());
}

} // namespace desktop
