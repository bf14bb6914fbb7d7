// What code that draws on SOMNIVA's screen needs: the canvas, the guards and the unit of layout.
#pragma once

#include "platform/graphics/guards.h"
#include "platform/graphics/screen.h"
#include "somniva/support/input/mouse.h"

namespace somniva {

using graphics::GetMaxX;
using graphics::GetMaxY;
using graphics::ScopedSettings;
using graphics::ScopedViewport;
using graphics::Screen;

inline int CharCellWidth()
{
    return Screen().TextWidth("X");
}

inline int CharCellHeight()
{
    return Screen().TextHeight("X");
}

} // namespace somniva
