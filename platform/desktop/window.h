// A top-level window. It is on the desktop for as long as Desktop::Run runs it.
#pragma once

#include "platform/desktop/display.h"
#include "platform/desktop/drawing/painter.h"

#include <string>

namespace desktop {

class Desktop;

class Window {
public:
    Window(Desktop& desktop, std::string title) : desktop(desktop), title(std::move(title)) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window() = default;

    Desktop& GetDesktop() const { return desktop; }
    const std::string& Title() const { return title; }
    // On the desktop.
    const Rect& Bounds() const { return bounds; }
    // For the set-up; afterwards the user decides where the window is.
    void MoveWindow(const Rect& to) { bounds = to; }

protected:
    // Called before the window appears.
    virtual void SetupWindow() {}
    virtual void Paint(const Painter& painter) const = 0;
    virtual void Handle(const Message& message) = 0;
    // The part by which the user moves the window.
    virtual Rect Grip() const { return {}; }
    // Asked of the window in front.
    virtual bool HidesCursor() const { return false; }

    // For the set-up. The window will hide the whole desktop and hold the keyboard and the mouse.
    void CoverDesktop();
    // The main monitor, in the window's coordinates.
    Rect ScreenArea() const;
    void Invalidate() { invalid = true; }
    // The window goes once the message in hand has been dealt with.
    void Close() { closed = true; }

private:
    friend class Desktop;

    Desktop& desktop;
    std::string title;
    Rect bounds;
    bool covers = false, invalid = true, closed = false;
};

} // namespace desktop
