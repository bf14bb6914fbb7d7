// Guards for drawing in a signal window. Shapes drawn by XOR must be off the screen while anything
// else is drawn where they are, or taking them away later would leave traces.
#pragma once

#include "somniva/display/windows/signal_window.h"

#include <vector>

namespace somniva {

// Takes the mouse cursor, the window's cursor and its synchronisation markers away and sets the
// viewport. All of that comes back at the end, and so do the drawing settings.
class WindowDrawing {
public:
    enum Area { WholeScreen, InnerRectangle };

    WindowDrawing(TSignalWindow& target, Area area);
    ~WindowDrawing();

private:
    TSignalWindow& window;
    const HiddenMouse mouse;
    const ScopedViewport viewport;
    const graphics::DrawSettings settings;
    const bool cursorShown;
    const bool markersDrawn;
};

// The same for the column marks of the window's traces.
class HiddenMarks {
public:
    explicit HiddenMarks(const TSignalWindow& window);
    HiddenMarks(const HiddenMarks&) = delete;
    HiddenMarks& operator=(const HiddenMarks&) = delete;
    ~HiddenMarks();

private:
    std::vector<TTrace*> marked;
};

} // namespace somniva
