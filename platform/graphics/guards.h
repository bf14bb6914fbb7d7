// Guards that put a canvas's state back on every way out of a scope.
#pragma once

#include "platform/graphics/screen.h"

namespace graphics {

// Colours, line style, write mode and text style.
class ScopedSettings {
public:
    explicit ScopedSettings(Canvas& target = Screen()) : canvas(target), saved(target.Settings()) {}
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;
    ~ScopedSettings() { canvas.SetSettings(saved); }

private:
    Canvas& canvas;
    DrawSettings saved;
};

// Sets a viewport; the previous one and its current position come back.
class ScopedViewport {
public:
    explicit ScopedViewport(const Viewport& port, Canvas& target = Screen())
        : canvas(target), saved(target.GetViewport()), position(target.Position())
    {
        canvas.SetViewport(port);
    }
    ScopedViewport(const ScopedViewport&) = delete;
    ScopedViewport& operator=(const ScopedViewport&) = delete;
    ~ScopedViewport()
    {
        canvas.SetViewport(saved);
        canvas.MoveTo(position.X, position.Y);
    }

private:
    Canvas& canvas;
    Viewport saved;
    Point position;
};

} // namespace graphics
