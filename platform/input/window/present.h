// Shows a canvas in a window.
#pragma once

#include "platform/graphics/canvas.h"
#include "platform/host/sdl/window.h"

namespace input {

inline host::Size SizeOf(const graphics::Canvas& canvas)
{
    return {canvas.Frame().Width, canvas.Frame().Height};
}

// Only what was drawn since the last time is sent to the display.
inline void Present(graphics::Canvas& canvas, host::Window& window)
{
    const graphics::Rect changed = canvas.TakeChanges();
    const graphics::Palette palette = canvas.GetPalette();
    window.Present({SizeOf(canvas), canvas.Frame().Pixels, palette},
                   {changed.X1, changed.Y1, changed.Width(), changed.Height()});
}

} // namespace input
