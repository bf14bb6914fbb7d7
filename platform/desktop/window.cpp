/*
 * Places a window by the display's rectangles.
 */
#include "platform/desktop/window.h"

#include "platform/desktop/desktop.h"

namespace desktop {

void Window::CoverDesktop()
{
    bounds = desktop.GetDisplay().DesktopRect();
    covers = true;
}

Rect Window::ScreenArea() const
{
    // For a window at 100,50 a monitor that starts at 0,0 starts at -100,-50.
    return desktop.GetDisplay().ScreenRect().Moved(-bounds.X1, -bounds.Y1);
}

} // namespace desktop
