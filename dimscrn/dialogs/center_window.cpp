/*
 * Picks the area to centre in, computes the middle and then clamps the corner, so the window moves
 * but keeps its size.
 */
#include "dimscrn/dialogs/center_window.h"

#include "platform/desktop/desktop.h"

namespace dimscrn {

void CenterWindow(desktop::Window& window, const desktop::Window* reference)
{
    const int width = window.Bounds().Width(), height = window.Bounds().Height();
    const bool onReference =
        reference && reference->Bounds().Width() >= width && reference->Bounds().Height() >= height;
    const desktop::Rect area =
        onReference ? reference->Bounds() : window.GetDesktop().GetDisplay().ScreenRect();
    const desktop::Rect centred = desktop::CentredIn(area, width, height);
    // A window 700 wide on a screen 640 wide would start at -30; the clamp puts it at 0.
    window.MoveWindow(desktop::Sized({std::max(centred.X1, area.X1), std::max(centred.Y1, area.Y1)},
                                     width, height));
}

} // namespace dimscrn
