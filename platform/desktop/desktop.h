// A program's windows and its message loop. Every window is modal: it belongs to the one that was
// in front before it, and only the one in front gets messages.
#pragma once

#include "platform/desktop/window.h"

#include <functional>
#include <vector>

namespace desktop {

class Desktop {
public:
    // Called when no message waits, about ten times a second, until it answers false.
    using IdleHook = std::function<bool()>;

    explicit Desktop(Display& display);

    Display& GetDisplay() const { return display; }
    const Font& TextFont() const { return font; }
    // Null when there is none.
    Window* Front() const { return layers.empty() ? nullptr : layers.back().Shown; }

    // Shows the window until it closes. Does not return when the program was asked to end.
    void Run(Window& window, IdleHook idle = {});

private:
    // A surface with its picture. Windows in front of one that covers the desktop are drawn into
    // its pane, so that its hold on the keyboard and the mouse never lapses.
    struct Pane {
        Rect Bounds;
        bool Covers;
        desktop::Sheet Sheet;
        std::unique_ptr<desktop::Surface> Surface;
        Rect Damage; // on the desktop
    };
    struct Layer {
        Window* Shown;
        std::shared_ptr<Pane> On;
    };

    void Push(Window& window);
    void Pop();
    void Repaint();
    void Dispatch(Message message);

    Display& display;
    Font font;
    std::vector<Layer> layers; // from back to front
};

} // namespace desktop
