#include "somniva/display/traces/draw_array.h"

#include "platform/dos/real_numbers.h"
#include "platform/graphics/screen.h"

#include <cmath>

namespace somniva {
namespace {

void DrawLine(TDrawBuffer::Point from, std::span<const TDrawBuffer::Point> points, int y0,
              float scale)
{
    graphics::Canvas& screen = graphics::Screen();
    screen.MoveTo(from.X, IntValueToY(from.Value, y0, scale));
    std::vector<graphics::Point> line(points.size());
    std::ranges::transform(points, line.begin(), [&](TDrawBuffer::Point point) {
        return graphics::Point{point.X, IntValueToY(point.Value, y0, scale)};
    });
    screen.PolylineTo(line);
}

} // namespace

int SingleValueToY(float value, int y0, float scale)
{
    const double row = y0 - static_cast<double>(value) * scale;
    if (std::fabs(row) < FarthestRow) [[likely]]
        return static_cast<int>(std::rint(row));
    return row < 0 ? -FarthestRow : FarthestRow;
}

int IntValueToY(int value, int y0, float scale)
{
    return SingleValueToY(static_cast<float>(value), y0, scale);
}

void ClearDrawBuffer(TDrawBuffer& buffer)
{
    buffer.Entries.clear();
}

void ReplayDrawBuffer(const TDrawBuffer& buffer, int y0, float scale)
{
    DrawLine(buffer.First, buffer.Entries, y0, scale);
}

int DrawBufferMean(const TDrawBuffer& buffer)
{
    dos::Extended sum = 0;
    for (const TDrawBuffer::Point point : buffer.Entries)
        sum += point.Value;
    return buffer.Entries.empty() ? 0 : dos::Round(sum / buffer.Entries.size());
}

TRawRange DrawBufferMinMax(const TDrawBuffer& buffer)
{
    TRawRange range;
    for (const TDrawBuffer::Point point : buffer.Entries)
        range = {std::min<int>(range.Min, point.Value), std::max<int>(range.Max, point.Value)};
    return range;
}

void TDrawArray::Begin(std::int64_t count, int x1, int x2, int y0, float scale, TDrawBuffer& buffer)
{
    reducer.Start(count, x1, x2);
    zeroRow = y0;
    pixelsPerUnit = scale;
    started = false;
    ClearDrawBuffer(buffer);
}

void TDrawArray::Draw(std::span<const std::int16_t> samples, TDrawBuffer& buffer)
{
    if (samples.empty())
        return;
    if (!started)
        buffer.First = {static_cast<std::int16_t>(reducer.Column()), samples.front()};
    started = true;

    auto& entries = buffer.Entries;
    const std::size_t known = entries.size();
    reducer.Add(samples, [&](int x, std::int16_t value) {
        entries.push_back({static_cast<std::int16_t>(x), value});
    });
    if (entries.size() > known) {
        DrawLine(known == 0 ? buffer.First : entries[known - 1], std::span(entries).subspan(known),
                 zeroRow, pixelsPerUnit);
    }
}

void DrawSingleArray(std::span<const float> values, int x1, int x2, int y0, float scale)
{
    if (values.empty())
        return;
    TColumnReducer<float> reducer;
    reducer.Start(std::ssize(values), x1, x2);
    graphics::Canvas& screen = graphics::Screen();
    screen.MoveTo(reducer.Column(), SingleValueToY(values.front(), y0, scale));
    reducer.Add(values,
                [&](int x, float value) { screen.LineTo(x, SingleValueToY(value, y0, scale)); });
}

} // namespace somniva
