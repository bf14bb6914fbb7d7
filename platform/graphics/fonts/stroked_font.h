// The small font, whose characters are lines and so come in ten sizes. All are equally wide.
#pragma once

#include "platform/graphics/geometry.h"

#include <vector>

namespace graphics {

inline constexpr int NaturalStrokedSize = 4;
inline constexpr int MaxTextSize = 10;

struct StrokedMetrics {
    int Advance;
    int Height;   // from the cell's top to the base line; descenders hang below it
    int InkWidth; // these two are the extent of a capital
    int InkHeight;
};

const StrokedMetrics& StrokedMetricsOf(int size);

struct GlyphStroke {
    Point From, To; // from the cell's upper-left corner
};

std::vector<GlyphStroke> StrokesOf(char character, int size);

} // namespace graphics
