#include "platform/host/sdl/window.h"

#include "platform/host/process.h"
#include "platform/host/sdl/keys.h"
#include "platform/host/x11/late_requests.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>
#include <utility>

namespace host {
namespace {

constexpr const char* OwnerKey = "owner";
constexpr Size SmallestWindow{160, 100};

bool Connect()
{
    // Left to itself, SDL tries every driver that it has, slowly and noisily.
    const bool x11 = GetSetting("DISPLAY").has_value();
    if (!x11 && !GetSetting("WAYLAND_DISPLAY"))
        return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11") {
        // X11's own window surface is three times as fast as one that goes through OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // SDL ends a wait by sending its window an event through a second connection, which the
        // window's destruction can overtake.
        ForgiveLateRequests();
        // For the modifiers that were down as each key went down.
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
    return driver != "dummy" && driver != "offscreen";
}

// The window's frame and the desktop's panels need room too, or the foot of the picture would lie
// below the edge of the monitor.
void FitToDesktop(SDL_Window* window, Size picture)
{
    SDL_Rect free;
    if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) ||
        SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &free) != 0)
        return;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    const Area place = PlaceIn(
        {free.x + left, free.y + top, free.w - left - right, free.h - top - bottom}, picture);
    SDL_SetWindowSize(window, place.Width, place.Height);
    SDL_SetWindowPosition(window, place.X, place.Y);
}

// X11 keeps a pop-up out of the window manager's hands: it spans all monitors, nothing can move it
// aside, and it works where there is no window manager.
Uint32 CoverFlags()
{
    const bool x11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    return (x11 ? SDL_WINDOW_POPUP_MENU : SDL_WINDOW_FULLSCREEN_DESKTOP) |
           SDL_WINDOW_KEYBOARD_GRABBED | SDL_WINDOW_MOUSE_GRABBED;
}

// Those of the key press that SDL is about to report.
std::optional<HeldModifiers> pressedWith;

// Every event that belongs to a window has the window's number in the same place.
Window* TargetOf(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT:
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID))
            return static_cast<Window*>(SDL_GetWindowData(window, OwnerKey));
    }
    return nullptr;
}

WindowEvent KeyEvent(std::optional<KeyStroke> stroke)
{
    if (!stroke)
        return {WindowEvent::Kind::OtherKey};
    return WindowEvent{.What = WindowEvent::Kind::Key, .Stroke = *stroke};
}

Area PaintSurface(SDL_Surface* surface, const Picture& picture, Area changed)
{
    return Scaling(picture.Size, {surface->w, surface->h})
        .Paint(picture, changed, static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4);
}

// For the rare display whose pixels are not RRGGBB.
Area PaintConverted(SDL_Surface* surface, const Picture& picture, Area changed)
{
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> plain(
        SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
    if (!plain)
        return {};
    const Area painted = PaintSurface(plain.get(), picture, changed);
    SDL_Rect rect{painted.X, painted.Y, painted.Width, painted.Height};
    SDL_BlitSurface(plain.get(), &rect, surface, &rect);
    return painted;
}

} // namespace

bool HasDisplay()
{
    static const bool connected = Connect();
    return connected;
}

std::optional<Size> DesktopSize()
{
    SDL_DisplayMode mode;
    if (!HasDisplay() || SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return std::nullopt;
    return Size{mode.w, mode.h};
}

std::vector<Area> Monitors()
{
    std::vector<Area> monitors;
    for (int index = 0; HasDisplay() && index < SDL_GetNumVideoDisplays(); ++index) {
        if (SDL_Rect bounds; SDL_GetDisplayBounds(index, &bounds) == 0)
            monitors.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return monitors;
}

std::pair<int, int> PointerPosition()
{
    std::pair<int, int> position;
    SDL_GetGlobalMouseState(&position.first, &position.second);
    return position;
}

void ShowPointer(bool shown)
{
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

std::optional<WindowEvent> NextWindowEvent(Milliseconds limit)
{
    SDL_Event event;
    if (limit.count() > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count()));
    else if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
        SDL_PumpEvents();
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        // The display's own event comes just before each of SDL's that it gives rise to.
        if (event.type == SDL_SYSWMEVENT) {
            const SDL_SysWMmsg& message = *event.syswm.msg;
            pressedWith = message.subsystem == SDL_SYSWM_X11
                              ? ModifiersOfKeyPress(message.msg.x11.event)
                              : std::nullopt;
            continue;
        }
        if (const auto held = std::exchange(pressedWith, std::nullopt);
            held && event.type == SDL_KEYDOWN)
            event.key.keysym = WithModifiers(event.key.keysym, *held);
        Window* target = TargetOf(event);
        if (auto translated = target ? target->Translate(event) : std::nullopt) {
            translated->Target = target;
            return translated;
        }
    }
    return std::nullopt;
}

std::unique_ptr<Window> Window::Open(const Options& options)
{
    if (!HasDisplay())
        return nullptr;
    const Size size = options.PictureSize;
    SDL_Window* opened =
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.Width, size.Height, SDL_WINDOW_RESIZABLE);
    if (!opened)
        return nullptr;
    SDL_SetWindowMinimumSize(opened, SmallestWindow.Width, SmallestWindow.Height);
    SDL_PumpEvents(); // brings the size of the frame
    FitToDesktop(opened, size);
    return std::unique_ptr<Window>(new Window(opened, size));
}

std::unique_ptr<Window> Window::OpenBare(const BareOptions& options)
{
    if (!HasDisplay())
        return nullptr;
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0"); // its end would let go of a held mouse
    const auto [x, y, width, height] = options.Place;
    const Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    SDL_Window* opened = SDL_CreateWindow(options.Title.c_str(), x, y, width, height,
                                          flags | (options.Covers ? CoverFlags() : 0));
    if (!opened)
        return nullptr;
    std::unique_ptr<Window> window(new Window(opened, {width, height}));
    window->covers = options.Covers;
    if (!options.Covers) {
        window->SetGrip(options.Grip);
        if (options.Owner)
            SDL_SetWindowModalFor(opened, options.Owner->window);
    }
    SDL_ShowWindow(opened);
    if (options.Covers)
        window->Activate();
    return window;
}

Window::Window(SDL_Window* opened, Size picture) : window(opened), pictureSize(picture)
{
    SDL_SetWindowData(window, OwnerKey, this);
}

void Window::SetGrip(Area area)
{
    grip = area;
    const auto hitTest = [](SDL_Window*, const SDL_Point* point, void* data) {
        const auto [x, y, width, height] = *static_cast<const Area*>(data);
        const SDL_Rect rect{x, y, width, height};
        return SDL_PointInRect(point, &rect) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
    };
    SDL_SetWindowHitTest(window, hitTest, &grip);
}

void Window::Activate()
{
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
}

Window::~Window()
{
    SDL_DestroyWindow(window);
}

void Window::Present(const Picture& picture, Area changed)
{
    SetPictureSize(picture.Size);
    SDL_Surface* surface = stale || !changed.Empty() ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface)
        return;
    if (stale) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        changed = {0, 0, pictureSize.Width, pictureSize.Height};
    }
    Area painted = surface->format->format == SDL_PIXELFORMAT_RGB888
                       ? PaintSurface(surface, picture, changed)
                       : PaintConverted(surface, picture, changed);
    if (std::exchange(stale, false))
        painted = {0, 0, surface->w, surface->h};
    const SDL_Rect rect{painted.X, painted.Y, painted.Width, painted.Height};
    SDL_UpdateWindowSurfaceRects(window, &rect, 1);
}

void Window::SetPictureSize(Size size)
{
    if (std::exchange(pictureSize, size) == size)
        return;
    FitToDesktop(window, size);
    stale = true;
    pointer.reset();
    placed.reset();
}

void Window::MovePointer(int x, int y)
{
    const Scaling scaling = CurrentScaling();
    const Spot spot{scaling.X.ToWindow(x), scaling.Y.ToWindow(y)};
    placed = {spot, {x, y}};
    pointerOnPicture = true;
    if (std::exchange(pointer, spot) != spot)
        SDL_WarpMouseInWindow(window, spot.X, spot.Y);
}

Scaling Window::CurrentScaling() const
{
    Size size;
    SDL_GetWindowSize(window, &size.Width, &size.Height);
    return {pictureSize, size};
}

std::optional<WindowEvent> Window::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN: return KeyEvent(StrokeOfKey(event.key.keysym));
    case SDL_TEXTINPUT: return KeyEvent(StrokeOfText(event.text));
    case SDL_MOUSEMOTION: return PointerAt({event.motion.x, event.motion.y});
    case SDL_WINDOWEVENT: return TranslateChange(event.window.event);
    default: break;
    }
    const int button = event.button.button == SDL_BUTTON_LEFT     ? 1
                       : event.button.button == SDL_BUTTON_RIGHT  ? 2
                       : event.button.button == SDL_BUTTON_MIDDLE ? 4
                                                                  : 0;
    buttons = event.type == SDL_MOUSEBUTTONDOWN ? buttons | button : buttons & ~button;
    WindowEvent translated = PointerAt({event.button.x, event.button.y});
    translated.What = WindowEvent::Kind::MouseButtons;
    return translated;
}

std::optional<WindowEvent> Window::TranslateChange(int change)
{
    switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: placed.reset(); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
        stale = true;
        return WindowEvent{WindowEvent::Kind::NeedsPresenting};
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (covers)
            Activate(); // the keyboard and the mouse are held only along with the focus
        // The release of a button that is down now will go to another window.
        buttons = 0;
        inBackground = true;
        return WindowEvent{WindowEvent::Kind::FocusLost};
    case SDL_WINDOWEVENT_FOCUS_GAINED: inBackground = false; return std::nullopt;
    case SDL_WINDOWEVENT_LEAVE: pointer.reset(); return std::nullopt;
    case SDL_WINDOWEVENT_CLOSE: return WindowEvent{WindowEvent::Kind::Close};
    default: return std::nullopt;
    }
}

// In a shrunk window a spot stands for several of the picture's pixels: the one that the program
// chose must come back, or it would place the pointer again without end.
WindowEvent Window::PointerAt(Spot spot)
{
    pointer = spot;
    const Scaling scaling = CurrentScaling();
    pointerOnPicture = scaling.X.Shows(spot.X) && scaling.Y.Shows(spot.Y);
    const Spot at = placed && placed->InWindow == spot
                        ? placed->InPicture
                        : Spot{scaling.X.ToPicture(spot.X), scaling.Y.ToPicture(spot.Y)};
    return {.What = WindowEvent::Kind::MouseMove, .X = at.X, .Y = at.Y, .Buttons = buttons};
}

} // namespace host
