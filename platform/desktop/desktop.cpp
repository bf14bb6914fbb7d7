/*
 * Runs modal windows on top of one another and draws them into the display's surfaces. Run() puts
 * a window on the stack of layers, handles messages until it closes, and takes it off again; a
 * handler that calls Run() for a further window nests the loop. Windows mark themselves invalid,
 * and Repaint() brings the pictures up to date once no message is waiting.
 */
#include "platform/desktop/desktop.h"

#include "platform/dos/program.h"

#include <utility>

namespace desktop {
namespace {

// Bounds the delay of the idle hook, and of a signal that just misses a wait.
constexpr host::Milliseconds LongestWait{100};

} // namespace

Desktop::Desktop(Display& display)
    : display(display), font(Font::ForScreen(display.ScreenRect().Height()))
{
}

void Desktop::Run(Window& window, IdleHook idle)
{
    Push(window);
    while (!window.closed) {
        dos::EndIfRequested();
        auto message = display.NextMessage({});
        // A burst of messages thus costs one repaint. The hook runs before it, so that its changes
        // show in the same round.
        if (!message) {
            if (idle && !idle())
                idle = nullptr;
            Repaint();
            message = display.NextMessage(LongestWait);
        }
        if (message)
            Dispatch(*message);
    }
    Pop();
}

void Desktop::Push(Window& window)
{
    // Comes first, so that the bounds, title and grip read below are those that the window has
    // after its setup.
    window.SetupWindow();
    std::shared_ptr<Pane> pane = layers.empty() ? nullptr : layers.back().On;
    if (!pane || !pane->Covers) {
        const Rect bounds = window.Bounds();
        auto surface = display.Open({.Title = window.Title(),
                                     .Bounds = bounds,
                                     .Covers = window.covers,
                                     .Grip = window.Grip(),
                                     .Owner = pane ? pane->Surface.get() : nullptr});
        pane = std::make_shared<Pane>(
            Pane{bounds, window.covers, {bounds.Width(), bounds.Height()}, std::move(surface)});
    }
    layers.push_back({&window, pane});
    display.ShowCursor(!window.HidesCursor());
}

void Desktop::Pop()
{
    // Windows that share the pane must redraw what the closing one hid. If the pane was its own,
    // the damage goes with it.
    layers.back().On->Damage = Union(layers.back().On->Damage, Front()->Bounds());
    layers.pop_back();
    display.ShowCursor(layers.empty() || !Front()->HidesCursor());
    if (!layers.empty())
        layers.back().On->Surface->Activate();
}

void Desktop::Repaint()
{
    // Damage is gathered from all layers before any window paints, since windows on a shared pane
    // must redraw an overlap together, from back to front.
    for (const auto& [window, pane] : layers) {
        if (std::exchange(window->invalid, false))
            pane->Damage = Union(pane->Damage, window->Bounds());
    }
    for (const auto& [window, pane] : layers) {
        // From the desktop to the pane: with the pane at X 200, a window at X 250 is drawn at 50.
        const Point origin{-pane->Bounds.X1, -pane->Bounds.Y1};
        const Painter painter(pane->Sheet, font, origin, pane->Damage.Moved(origin.X, origin.Y));
        if (!pane->Damage.Empty())
            window->Paint(painter.Within(window->Bounds()));
    }
    for (const auto& [window, pane] : layers) {
        pane->Damage = {};
        pane->Surface->Show(pane->Sheet);
    }
}

void Desktop::Dispatch(Message message)
{
    Window& window = *Front();
    const Pane& pane = *layers.back().On;
    // The keyboard follows the window in front, whichever one the desktop has given it to.
    if (message.Target != pane.Surface.get() && message.What != Message::Kind::KeyDown) {
        if (message.What == Message::Kind::ButtonDown || message.What == Message::Kind::Close)
            pane.Surface->Activate();
        return;
    }
    // From the pane to the window: with the pane at X 0 and the window at X 100, 130 becomes 30.
    message.Position.X += pane.Bounds.X1 - window.Bounds().X1;
    message.Position.Y += pane.Bounds.Y1 - window.Bounds().Y1;
    window.Handle(message);
}

} // namespace desktop
