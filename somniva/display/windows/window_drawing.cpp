/*
 * Notes which shapes are shown before taking them away, and puts back only those. Guards can
 * therefore be nested: an inner one finds the shapes gone, and the outermost restores them.
 */
#include "somniva/display/windows/window_drawing.h"

namespace somniva {

WindowDrawing::WindowDrawing(TSignalWindow& target, Area area)
    : window(target), viewport(Screen().FullViewport()), settings(Screen().Settings()),
      cursorShown(window.Cursor() && window.Cursor()->GetState().Shown),
      markersDrawn(window.SyncMarkersDrawn())
{
    window.HideCursor();
    window.EraseSyncMarkers();
    if (area == InnerRectangle)
        Screen().SetViewport(window.ViewportInner());
}

WindowDrawing::~WindowDrawing()
{
    // The cross-hair takes its size from the font.
    Screen().SetSettings(settings);
    // The guard's viewport is still set here, as members go after this body; both calls set their
    // own.
    if (markersDrawn)
        window.DrawSyncMarkers();
    if (cursorShown)
        window.ShowCursor();
}

HiddenMarks::HiddenMarks(const TSignalWindow& window)
{
    for (const auto& trace : window.TraceList()) {
        if (trace->MarkShareShown()) {
            trace->HideMarkShare();
            marked.push_back(trace.get());
        }
    }
}

HiddenMarks::~HiddenMarks()
{
    for (TTrace* trace : marked)
        trace->ShowMarkShare();
}

} // namespace somniva
