// What windows need of the user's desktop. Tests put a scripted one in its place.
#pragma once

#include "platform/desktop/drawing/sheet.h"
#include "platform/host/clock.h"
#include "platform/host/key_stroke.h"

#include <memory>
#include <optional>
#include <string>

namespace desktop {

// One of the desktop's own windows.
class Surface {
public:
    virtual ~Surface() = default;

    // Shows what has changed on the sheet.
    virtual void Show(Sheet& sheet) = 0;
    // Brings it to the front and gives it the keyboard.
    virtual void Activate() = 0;
};

struct SurfaceOptions {
    std::string Title;
    Rect Bounds;
    bool Covers = false;      // stays above everything and holds the keyboard and the mouse
    Rect Grip;                // the part by which the user moves it
    Surface* Owner = nullptr; // which it stays in front of
};

struct Message {
    enum class Kind { KeyDown, MouseMove, ButtonDown, ButtonUp, Deactivate, Close };

    Kind What;
    const Surface* Target = nullptr;
    host::KeyStroke Key; // a key such as Shift gives the character 0
    Point Position;      // in the surface; a window gets it in its own coordinates
    bool LeftButton = false;
};

class Display {
public:
    virtual ~Display() = default;

    // All monitors together, and the main one.
    virtual Rect DesktopRect() const = 0;
    virtual Rect ScreenRect() const = 0;
    virtual Point CursorPosition() const = 0;
    virtual void ShowCursor(bool shown) = 0;

    virtual std::unique_ptr<Surface> Open(const SurfaceOptions& options) = 0;
    // May come back empty before the limit. With a limit of 0 it does not wait.
    virtual std::optional<Message> NextMessage(host::Milliseconds limit) = 0;
};

} // namespace desktop
