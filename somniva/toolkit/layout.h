// Positions and sizes of views, in pixels and in character cells of the current font.
#pragma once

#include "platform/graphics/geometry.h"

namespace somniva {

using TPoint = graphics::Point;
using TRect = graphics::Rect;

// Turns columns and rows into pixels, with `Leading` extra pixels to each row:
//     const TCellGrid at{.Leading = 2};
//     NewOkButton(at(5, 11));
struct TCellGrid {
    int Leading = 0;

    TPoint operator()(int columns, int rows) const;
};

inline constexpr TCellGrid Cells;

// Where something of this size stands in the middle of the screen.
TPoint CentredOrigin(TPoint size);

} // namespace somniva
