/*
 * Turns cell counts into pixels and finds centred origins, reading the font and screen measures
 * anew at each call.
 */
#include "somniva/toolkit/layout.h"

#include "somniva/support/screen/drawing.h"

namespace somniva {

TPoint TCellGrid::operator()(int columns, int rows) const
{
    return {columns * CharCellWidth(), rows * (CharCellHeight() + Leading)};
}

TPoint CentredOrigin(TPoint size)
{
    return {(GetMaxX() - size.X) / 2, (GetMaxY() - size.Y) / 2};
}

} // namespace somniva
