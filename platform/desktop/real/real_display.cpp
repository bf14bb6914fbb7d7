/*
 * Shows the program's windows as windows of the host and turns the host's events into messages.
 * RealDisplay opens each RealSurface, which enters itself in the display's registry under its host
 * window. NextMessage looks up there the surface that an event belongs to and lets it translate
 * the event. Pictures go the other way, from a sheet through Show to the host window. The surfaces
 * refer to the registry inside the display, so the display must outlive them.
 */
#include "platform/desktop/real/real_display.h"

#include "platform/desktop/drawing/painter.h"
#include "platform/dos/code_page.h"
#include "platform/dos/program.h"
#include "platform/host/sdl/window.h"

#include <cstdio>
#include <map>
#include <utility>

namespace desktop {
namespace {

constexpr std::uint8_t LeftButton = 1;

host::Area AreaOf(const Rect& rect)
{
    return {rect.X1, rect.Y1, rect.Width(), rect.Height()};
}

Rect RectOf(const host::Area& area)
{
    return Sized({area.X, area.Y}, area.Width, area.Height);
}

// Owns one host window and is registered under that window's address from construction to
// destruction. It must not move, because the registry holds a plain pointer to it.
class RealSurface final : public Surface {
public:
    using Registry = std::map<const host::Window*, RealSurface*>;

    RealSurface(std::unique_ptr<host::Window> opened, Registry& registry)
        : Window(std::move(opened)), registry(registry)
    {
        registry[Window.get()] = this;
    }
    // The members are still alive while this body runs, so the window can still serve as the key.
    ~RealSurface() override { registry.erase(Window.get()); }

    void Show(Sheet& sheet) override
    {
        const graphics::Image& frame = sheet.Frame();
        // The pixels are palette indices, and the palette may have grown since the last call, so
        // it goes along each time.
        Window->Present({{frame.Width, frame.Height}, frame.Pixels, sheet.Palette()},
                        AreaOf(sheet.TakeChanges()));
    }
    void Activate() override { Window->Activate(); }
    std::optional<Message> Translate(const host::WindowEvent& event);

    const std::unique_ptr<host::Window> Window;

private:
    Registry& registry;
    // The buttons held after the last event. Translate needs them to see what changed.
    std::uint8_t buttons = 0;
};

std::optional<Message> RealSurface::Translate(const host::WindowEvent& event)
{
    using Host = host::WindowEvent::Kind;
    using enum Message::Kind;
    const Point at{event.X, event.Y};
    switch (event.What) {
    case Host::Key:
    case Host::OtherKey: return Message{KeyDown, this, event.Stroke};
    case Host::MouseMove: return Message{MouseMove, this, {}, at};
    case Host::MouseButtons: {
        // Exclusive or leaves the bits that differ. Releasing the left button takes buttons from 1
        // to 0: changed is 1, changed & buttons is 0, so the message is ButtonUp with its last
        // field true.
        const int changed = std::exchange(buttons, event.Buttons) ^ event.Buttons;
        return Message{
            changed & buttons ? ButtonDown : ButtonUp, this, {}, at, changed == LeftButton};
    }
    case Host::FocusLost: return Message{Deactivate, this};
    case Host::Close: return Message{Close, this};
    case Host::NeedsPresenting: break; // the next wait presents
    }
    // No message here makes NextMessage go on to the next event.
    return std::nullopt;
}

class RealDisplay final : public Display {
public:
    explicit RealDisplay(std::string programName) : programName(std::move(programName))
    {
        const std::vector<host::Area> monitors = host::Monitors();
        if (monitors.empty())
            EndWithoutDisplay();
        // The first monitor in the host's list serves as the main one, so the list must not be
        // empty here.
        screen = RectOf(monitors.front());
        for (const host::Area& monitor : monitors)
            whole = Union(whole, RectOf(monitor));
    }

    Rect DesktopRect() const override { return whole; }
    Rect ScreenRect() const override { return screen; }
    Point CursorPosition() const override
    {
        const auto [x, y] = host::PointerPosition();
        return {x, y};
    }
    void ShowCursor(bool shown) override { host::ShowPointer(shown); }

    std::unique_ptr<Surface> Open(const SurfaceOptions& options) override
    {
        // The cast relies on the owner having been opened by this kind of display. A null owner
        // stays null and gives the window none.
        const auto* owner = static_cast<RealSurface*>(options.Owner);
        auto window = host::Window::OpenBare({.Title = dos::ToUtf8(options.Title),
                                              .Place = AreaOf(options.Bounds),
                                              .Covers = options.Covers,
                                              .Grip = AreaOf(options.Grip),
                                              .Owner = owner ? owner->Window.get() : nullptr});
        if (!window)
            EndWithoutDisplay();
        return std::make_unique<RealSurface>(std::move(window), surfaces);
    }

    std::optional<Message> NextMessage(host::Milliseconds limit) override
    {
        // The limit goes to the first call alone. After an event that yields no message, the
        // default argument is used instead.
        for (auto event = host::NextWindowEvent(limit); event; event = host::NextWindowEvent()) {
            // at() throws for a window that is not registered, so an event's target must still
            // have its surface.
            if (const auto message = surfaces.at(event->Target)->Translate(*event))
                return message;
        }
        return std::nullopt;
    }

private:
    // As it never returns, the constructor and Open can go on as if they had a monitor or a
    // window.
    [[noreturn]] void EndWithoutDisplay() const
    {
        std::fprintf(stderr, "%s needs a display.\n", programName.c_str());
        dos::Halt(1);
    }

    std::string programName;
    Rect whole, screen;
    RealSurface::Registry surfaces;
};

} // namespace

std::unique_ptr<Display> OpenRealDisplay(const std::string& programName)
{
    return std::make_unique<RealDisplay>(programName);
}

} // namespace desktop
