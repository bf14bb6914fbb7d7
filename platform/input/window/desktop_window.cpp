#include "platform/input/window/desktop_window.h"

#include "platform/dos/program.h"
#include "platform/graphics/screen.h"
#include "platform/input/key_words.h"
#include "platform/input/source.h"
#include "platform/input/window/present.h"
#include "platform/pc/vbe_bios.h"

#include <cstdio>
#include <cstdlib>

namespace input {
namespace {

// Drawing that takes longer than this appears bit by bit.
constexpr host::Milliseconds ProgressInterval{150};

class WindowSource : public Source {
public:
    void Poll() override;
    void Wait(host::Milliseconds limit) override;
    bool HasDisplay() override { return host::HasDisplay(); }
    void Show() override;
    void MovePointer(int x, int y) override;
    void Close() override { window.reset(); }

    void EndAfterLostDisplay();

    std::string Title;

private:
    void Open();
    void DeliverAll(host::Milliseconds limit);
    static void Deliver(const host::WindowEvent& event);

    std::unique_ptr<host::Window> window;
    host::Size shownSize;
    host::Milliseconds upToDateAt{};
} source;

void WindowSource::Open()
{
    shownSize = SizeOf(graphics::Screen());
    window = host::Window::Open({.Title = Title, .PictureSize = shownSize});
    if (!window) {
        std::fprintf(stderr, "%s needs a display.\n", Title.c_str());
        dos::Halt(1);
    }
    host::ShowPointer(false);
    std::atexit([] { source.EndAfterLostDisplay(); });
}

// The display's library calls exit() when its connection breaks. The user's work is still to be
// saved then, and the window must not be touched any more.
void WindowSource::EndAfterLostDisplay()
{
    static const host::Window* const abandoned = window.release();
    if (abandoned)
        dos::Halt(1);
}

void WindowSource::Show()
{
    if (!window)
        return;
    Present(graphics::Screen(), *window);
    shownSize = SizeOf(graphics::Screen());
    upToDateAt = host::TheClock().Elapsed();
}

void WindowSource::Poll()
{
    if (!window)
        return;
    if (host::TheClock().Elapsed() - upToDateAt >= ProgressInterval)
        Show();
    DeliverAll({});
}

void WindowSource::Wait(host::Milliseconds limit)
{
    if (!window)
        Open();
    Show();
    DeliverAll(limit);
    upToDateAt = host::TheClock().Elapsed();
}

void WindowSource::MovePointer(int x, int y)
{
    if (shownSize != SizeOf(graphics::Screen()))
        Show(); // the window takes the new mode's size first
    // A user who has gone on to another window keeps the pointer, also on its way across this one.
    if (window && !window->InBackground())
        window->MovePointer(x, y);
}

void WindowSource::DeliverAll(host::Milliseconds limit)
{
    for (auto event = host::NextWindowEvent(limit); event; event = host::NextWindowEvent())
        Deliver(*event);
    // The program's own cursor cannot follow into the margins beside the picture.
    host::ShowPointer(!window->PointerOnPicture());
}

void WindowSource::Deliver(const host::WindowEvent& event)
{
    using enum host::WindowEvent::Kind;
    switch (event.What) {
    case Key:
        if (const auto word = KeyWordOf(event.Stroke))
            DeliverKey(*word);
        break;
    case MouseMove: DeliverMouseMove(event.X, event.Y); break;
    case MouseButtons:
    case FocusLost: DeliverMouseButtons(event.Buttons & (mbLeftButton | mbRightButton)); break;
    case Close: DeliverClose(); break;
    case OtherKey:
    case NeedsPresenting: break; // the next wait presents
    }
}

} // namespace

void UseDesktopWindow(const std::string& title, VideoModes modes)
{
    source.Title = title;
    SetScreenSource(&source);
    if (modes == VideoModes::All)
        return;
    if (const auto desktop = host::DesktopSize())
        pc::TheMachine().Device<pc::VbeBios>().DropModesLargerThan(desktop->Width, desktop->Height);
}

} // namespace input
