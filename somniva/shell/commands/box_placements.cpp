/*
 * Lets the user drag an outline for a window, its data area, a calibration label or a spectrum
 * box, and applies the result. The workers share one pattern: show the help, hand it to Place with
 * the present outline, and return early or skip the change when no placement comes back. An
 * outline is anchored at its lower left corner, so Y is the bottom edge and H reaches upwards. The
 * outlines are in screen coordinates, while what lies inside a window is stored relative to its
 * Inner rectangle, so those workers add Inner's corner before and subtract it after.
 */
#include "somniva/shell/commands/box_placements.h"

#include "somniva/shell/commands/placement_help.h"
#include "somniva/shell/commands/redrawing.h"
#include "somniva/shell/commands/trace_display_dialogs.h"
#include "somniva/shell/layout/screen_layout.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

// The help goes off the screen with the outline, before anything is drawn under it.
template <typename Shape>
std::optional<TPlacement> Place(std::unique_ptr<TDlgView> help, const TRect& limit, TPoint anchor,
                                TPoint size)
{
    // A parameter may live on until the caller's full expression ends, but a local is gone when
    // Place returns. Being declared before the shape, it is destroyed after it.
    const auto shown = std::move(help);
    Shape shape(limit);
    return PlaceWithMouse(shape, anchor, size);
}

void MoveResizeWindow(TSignalWindow& window)
{
    const Placing placing(window);
    auto help = ShowHelpBox(Cells(39, 11), " Move/Resize Active Window ",
                            {{2, 2, "Move the window by moving the mouse"},
                             {2, 3, "and size the window by pressing and"},
                             {5, 4, "holding the left mouse button"},
                             {2, 6, "<ENTER> = ready      <Esc> = Cancel"}});
    const auto box =
        Place<TDragBox>(std::move(help), {0, WindowAreaTop(), GetMaxX(), WindowAreaBottom()},
                        {window.X1, window.Y2}, {window.X2 - window.X1, window.Y2 - window.Y1});
    if (!box)
        return;
    // The top edge is the bottom less the height: X 100, Y 300, W 200 and H 150 give the bounds
    // 100, 150, 300, 300.
    window.SetBounds(box->X, box->Y - box->H, box->X + box->W, box->Y, true);
    LayoutWindows(&window);
}

std::optional<TPlacement> PlaceDataArea(const TSignalWindow& window)
{
    const HiddenMouse hidden;
    auto help = ShowHelpBox(TCellGrid{.Leading = 2}(42, 8), " Set draw margins ",
                            {{2, 2, "Move the signalbox by moving the mouse."},
                             {2, 3, "  Size the signalbox by pressing and"},
                             {2, 4, "    holding the left mouse button."},
                             {9, 6, "Enter=OK      Esc=Cancel"}});
    const TRect& inner = window.Inner;
    // The outline is as high as Inner, and the caller takes only X and W from the result.
    return Place<TDragSpan>(std::move(help), inner, {inner.X1 + window.DataLeft, inner.Y2},
                            {window.DataRight - window.DataLeft, inner.Y2 - inner.Y1});
}

void DrawMarginsDialog(TSignalWindow& window)
{
    const Placing placing(window);
    const auto bar = PlaceDataArea(window);
    if (!bar)
        return;
    // With Inner.X1 at 10, an outline at X 60 of width 400 gives the margins 50 and 450.
    const int left = bar->X - window.Inner.X1;
    if (window.SetMargins(left, left + bar->W))
        DrawAnew(window);
    else
        ShowMessage(" Error ", "These margins leave no room for the signals");
}

void PlaceCalibrationLabel(TEdfTrace& trace)
{
    TSignalWindow& window = trace.Owner();
    const Placing placing(window);
    auto help = ShowHelpBox(Cells(42, 11), " Move/Resize calibration label ",
                            {{2, 2, "Move the calibration box by moving the"},
                             {2, 3, "mouse and size the window by pressing"},
                             {4, 4, "and holding the left mouse button"},
                             {2, 6, " <ENTER> = ready       <Esc> = Cancel"}});
    // The limit below is exactly as wide as the outline, which leaves it room to move up and down
    // only.
    const TRect& inner = window.Inner;
    const int width = 3 * CharCellWidth();
    // A calibrated trace starts with the span from UpperY to LowerY. Otherwise the outline is one
    // character cell high around LowerY: with LowerY 100 and a cell of 16 it runs from 92 to 108.
    const int foot = trace.LowerY + (trace.Calibrated ? 0 : CharCellHeight() / 2);
    const int height = trace.Calibrated ? trace.LowerY - trace.UpperY : CharCellHeight();
    const auto box =
        Place<TDragVertBox>(std::move(help), {inner.X1, inner.Y1, inner.X1 + width, inner.Y2},
                            {inner.X1, inner.Y1 + foot}, {width, height});
    if (!box)
        return;

    const int bottom = box->Y - inner.Y1, top = bottom - box->H;
    if (trace.Calibrated) {
        // The edges are turned into signal values, so the label keeps its meaning in units of the
        // trace and not in pixels.
        trace.SetCalibrationLabel(trace.YToValue(top), trace.YToValue(bottom));
        trace.Stats.Complete = false; // they were counted against the old values
    } else {
        trace.LowerY = top;
        trace.UpperY = bottom;
    }
    window.Redraw();
}

void PlaceFftBox(TEdfTrace& trace)
{
    TSignalWindow& window = trace.Owner();
    TSpectrumView& spectrum = trace.Spectrum;
    const Placing placing(window);
    // Comes before the placing and is not undone by Esc.
    trace.EnableSpectrum(true);

    auto help = ShowHelpPanel(
        window, "Use mouse to change offset, use left mouse button to change box size.");
    const TRect& inner = window.Inner;
    // BoxY is the top of the box, so its height is added to reach the bottom edge that the outline
    // is anchored by.
    const TPoint anchor{inner.X1 + spectrum.BoxX, inner.Y1 + spectrum.BoxY + spectrum.BoxHeight};
    if (const auto box = Place<TDragBox>(std::move(help), inner, anchor,
                                         {spectrum.BoxWidth, spectrum.BoxHeight})) {
        spectrum.BoxX = box->X - inner.X1;
        // Back from the bottom edge to the top: with Inner.Y1 at 20, Y 220 and H 80 give 120.
        spectrum.BoxY = box->Y - inner.Y1 - box->H;
        spectrum.BoxWidth = std::max(box->W, 0);
        spectrum.BoxHeight = std::max(box->H, 0);
        // The scale is that of the box's height, also when the dialog is cancelled.
        spectrum.SetScale(spectrum.GetScale());
        FftDrawParamsDialog(spectrum);
    }
    // Needed after Esc too, since the spectrum may have been switched on above.
    DrawAnew(trace);
}

} // namespace

void WindowBaseSize()
{
    if (ActiveWindow)
        MoveResizeWindow(*ActiveWindow);
}

void SetMargins()
{
    if (ActiveWindow)
        DrawMarginsDialog(*ActiveWindow);
}

void CalibBaseSize()
{
    if (TEdfTrace* trace = ActiveEdfTrace())
        PlaceCalibrationLabel(*trace);
}

void FftBaseSize()
{
    if (TEdfTrace* trace = ActiveEdfTrace())
        PlaceFftBox(*trace);
}

} // namespace somniva
