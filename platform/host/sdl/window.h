// Windows on the user's desktop that show an indexed picture, scaled with its aspect kept, and the
// keys and mouse actions that arrive in them.
#pragma once

#include "platform/host/clock.h"
#include "platform/host/key_stroke.h"
#include "platform/host/sdl/scaling.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace host {

// The first call of either connects to the display. An invisible one does not count.
bool HasDisplay();
std::optional<Size> DesktopSize();
// The main one first; none without a display.
std::vector<Area> Monitors();

// On the desktop.
std::pair<int, int> PointerPosition();
// Over all of this program's windows.
void ShowPointer(bool shown);

class Window;

struct WindowEvent {
    // OtherKey is one that gives no stroke, such as Shift. With the focus the buttons are let go.
    enum class Kind { Key, OtherKey, MouseMove, MouseButtons, FocusLost, Close, NeedsPresenting };

    Kind What;
    Window* Target = nullptr;
    KeyStroke Stroke;
    int X = 0, Y = 0;         // of the mouse, in the picture's pixels; may lie outside it
    std::uint8_t Buttons = 0; // those that are down: 1 left, 2 right, 4 middle
};

// The next event of any window. With a limit of 0 it does not wait.
std::optional<WindowEvent> NextWindowEvent(Milliseconds limit = {});

class Window {
public:
    struct Options {
        std::string Title; // UTF-8
        Size PictureSize;
    };
    // A window without a frame, exactly as large as its picture.
    struct BareOptions {
        std::string Title;
        Area Place;              // on the desktop
        bool Covers = false;     // stays above all others and holds the keyboard and the mouse
        Area Grip;               // the part by which the user moves it
        Window* Owner = nullptr; // which it stays in front of
    };

    // Empty without a display.
    static std::unique_ptr<Window> Open(const Options& options);
    static std::unique_ptr<Window> OpenBare(const BareOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Costs nothing when `changed` is empty and the window is up to date. A picture of another
    // size resizes the window, unless that is maximised.
    void Present(const Picture& picture, Area changed);
    // To a pixel of the picture.
    void MovePointer(int x, int y);
    // The user has gone on to another window.
    bool InBackground() const { return inBackground; }
    bool PointerOnPicture() const { return pointerOnPicture; }
    // Brings it to the front and gives it the keyboard.
    void Activate();

private:
    friend std::optional<WindowEvent> NextWindowEvent(Milliseconds limit);

    struct Spot {
        int X, Y;
        bool operator==(const Spot&) const = default;
    };
    struct Placement {
        Spot InWindow, InPicture;
    };

    Window(SDL_Window* opened, Size picture);
    void SetGrip(Area area);
    void SetPictureSize(Size size);
    Scaling CurrentScaling() const;
    std::optional<WindowEvent> Translate(const SDL_Event& event);
    std::optional<WindowEvent> TranslateChange(int change);
    WindowEvent PointerAt(Spot spot);

    SDL_Window* window;
    Size pictureSize;
    bool stale = true;
    bool covers = false;
    bool inBackground = false;
    bool pointerOnPicture = true;
    Area grip;
    std::uint8_t buttons = 0;
    std::optional<Spot> pointer;
    std::optional<Placement> placed; // where MovePointer last put it
};

} // namespace host
