/*
 * Runs a text-mode user interface: a queue of commands, a stack of dialogs and a full repaint
 * after changes. Run takes commands one by one; a command may call Execute, which puts a dialog on
 * top of the stack and feeds it input until it has a result. Redraw paints status line, desktop
 * and windows into a new grid and shows it whole.
 */
#include "platform/textui/application.h"

namespace textui {
namespace {

constexpr char DesktopPattern = '\xB0';
constexpr Attribute DesktopColour = 0x17, StatusLineColour = 0x70, ShadowColour = 0x08;

Application* current = nullptr;

} // namespace

Application::Application(Display& screen, std::string status)
    : display(screen), statusLine(std::move(status))
{
    current = this;
}

Application::~Application()
{
    current = nullptr;
}

Application& Application::Current()
{
    // Valid only while an Application exists; the constructor sets the pointer and the destructor
    // clears it.
    return *current;
}

void Application::Run()
{
    // cmQuit is left at the front of the queue, so an outer or later Run stops on it too.
    while (!commands.empty() && commands.front() != cmQuit) {
        const int command = commands.front();
        commands.pop_front();
        DispatchCommand(command);
    }
}

int Application::Execute(Dialog& dialog)
{
    windows.push_back({&dialog, true});
    std::optional<int> result;
    // The result is asked for before the first wait, so a dialog that already has one returns
    // without being shown.
    while (!(result = dialog.TakeResult())) {
        Redraw();
        const host::TerminalInput input = display.Wait();
        if (const auto* key = std::get_if<host::KeyStroke>(&input))
            dialog.HandleKey(*key);
        else if (const auto* click = std::get_if<host::TerminalClick>(&input))
            dialog.HandleClick(dialog.Bounds.Local({click->Column, click->Row}), click->Down);
    }
    windows.pop_back();
    Redraw();
    return *result;
}

void Application::ShowDuring(const Dialog& dialog, const std::function<void()>& work)
{
    // Not modal and without an input loop: the dialog is only visible while the work runs.
    windows.push_back({&dialog, false});
    Redraw();
    work();
    windows.pop_back();
    Redraw();
}

void Application::SuspendDuring(const std::function<void()>& work)
{
    display.SuspendDuring(work);
    Redraw();
}

Rect Application::CentredOnDesktop(int width, int height) const
{
    const int left = (Desktop().Width() - width) / 2, top = (Desktop().Height() - height) / 2;
    return {left, top, left + width, top + height};
}

void Application::Redraw()
{
    const Rect area = Desktop();
    CellGrid grid;
    // One row more than the desktop, for the status line: on a screen of 25 rows the desktop has
    // rows 0 to 23 and the status line is row 24.
    grid.Rows.assign(area.Bottom + 1, std::vector<Cell>(area.Right));

    const Painter status(grid, {0, area.Bottom, area.Right, area.Bottom + 1});
    status.Fill(' ', StatusLineColour);
    status.Text({1, 0}, statusLine, StatusLineColour);

    const Painter desktop(grid, area);
    desktop.Fill(DesktopPattern, DesktopColour);
    for (const Window& window : windows) {
        const Rect& r = window.Contents->Bounds;
        // The shadow lies two columns right and one row down. It is drawn before the contents,
        // which then cover all but its edge.
        desktop.Inside({r.Left + 2, r.Top + 1, r.Right + 2, r.Bottom + 1}).Shade(ShadowColour);
        // Drops a cursor set by a window further down, so only the topmost window can show one.
        grid.Cursor.reset();
        window.Contents->Draw(desktop.Inside(r), window.Modal);
    }
    display.Show(grid);
}

Rect Application::Desktop() const
{
    const Point size = display.Size();
    return {0, 0, size.X, size.Y - 1};
}

} // namespace textui
