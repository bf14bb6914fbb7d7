// Windows on the user's desktop that show an indexed picture, scaled with its aspect kept, and the
// keys and mouse actions that arrive in them.
#pragma once

#include "platform/host/clock.h"
#include "platform/host/key_stroke.h"
#include "platform/host/sdl/scaling.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace host {

// The first call of either connects to the display. An invisible one does not count.
bool HasDisplay();
std::optional<Size> DesktopSize();

class Window;

struct WindowEvent {
    enum class Kind { Key, MouseMove, MouseButtons, FocusLost, Close, NeedsPresenting };

    Kind What;
    Window* Target = nullptr;
    KeyStroke Stroke;
    int X = 0, Y = 0;         // of a move, in the picture's pixels; may lie outside it
    std::uint8_t Buttons = 0; // those that are down: 1 left, 2 right
};

// The next event of any window. With a limit of 0 it does not wait.
std::optional<WindowEvent> NextWindowEvent(Milliseconds limit = {});

class Window {
public:
    struct Options {
        std::string Title; // UTF-8
        Size PictureSize;
        bool Resizable = true;
        bool ShowPointer = true;
        bool FullScreen = false; // also takes the keyboard and the mouse for itself
    };

    // Empty without a display.
    static std::unique_ptr<Window> Open(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Costs nothing when `changed` is empty and the window is up to date. A picture of another
    // size resizes the window.
    void Present(const Picture& picture, Area changed);
    // To a pixel of the picture.
    void MovePointer(int x, int y);

private:
    friend std::optional<WindowEvent> NextWindowEvent(Milliseconds limit);

    struct Spot {
        int X, Y;
        bool operator==(const Spot&) const = default;
    };
    struct Placement {
        Spot InWindow, InPicture;
    };

    Window(SDL_Window* opened, Size picture) : window(opened), pictureSize(picture) {}
    void SetPictureSize(Size size);
    Scaling CurrentScaling() const;
    std::optional<WindowEvent> Translate(const SDL_Event& event);
    std::optional<WindowEvent> TranslateChange(int change);
    WindowEvent PointerAt(Spot spot);

    SDL_Window* window;
    Size pictureSize;
    bool stale = true;
    std::uint8_t buttons = 0;
    std::optional<Spot> pointer;
    std::optional<Placement> placed; // where MovePointer last put it
};

} // namespace host
