// Draws a run of samples as one connected line, however many of them fall on a pixel column, and
// remembers the line so that it can be drawn again without the samples. All drawing is in the
// colour, write mode and viewport that the caller has set.
#pragma once

#include "somniva/display/traces/column_reducer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace somniva {

// Computed rows and columns stop at plus and minus these, well outside every screen.
inline constexpr int FarthestRow = 32767, FarthestColumn = 32767;

// `y0` is the row of value 0 and `scale` is in pixels per unit.
int SingleValueToY(float value, int y0, float scale);
int IntValueToY(int value, int y0, float scale);

// The line that one trace drew, in raw values: a point for each sample when there are no more
// samples than columns, else the two extremes of each column in the order of their occurrence.
struct TDrawBuffer {
    struct Point {
        std::int16_t X, Value;
    };
    Point First{}; // where the line starts
    std::vector<Point> Entries;
};

struct TRawRange {
    int Min = 32767, Max = -32767; // as they stay when nothing is recorded
};

void ClearDrawBuffer(TDrawBuffer& buffer);
void ReplayDrawBuffer(const TDrawBuffer& buffer, int y0, float scale);
// 0 when nothing is recorded.
int DrawBufferMean(const TDrawBuffer& buffer);
TRawRange DrawBufferMinMax(const TDrawBuffer& buffer);

// The drawing of one page, which arrives record by record.
class TDrawArray {
public:
    // Spreads `count` samples over the columns x1 to x2 and clears the buffer.
    void Begin(std::int64_t count, int x1, int x2, int y0, float scale, TDrawBuffer& buffer);
    // Takes the buffer that Begin was given.
    void Draw(std::span<const std::int16_t> samples, TDrawBuffer& buffer);

private:
    TColumnReducer<std::int16_t> reducer;
    int zeroRow = 0;
    float pixelsPerUnit = 1;
    bool started = false;
};

void DrawSingleArray(std::span<const float> values, int x1, int x2, int y0, float scale);

} // namespace somniva
