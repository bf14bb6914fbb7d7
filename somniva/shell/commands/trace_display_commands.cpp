/*
 * Carries out the commands that change how the active trace or its window looks: labels, marker
 * size, spectra, filters, selection and order. The target is fetched first, and a null one ends
 * the command without a message. A dialog that was cancelled likewise ends it before anything is
 * drawn. What follows a change is the redraw that suits it, from one trace up to the whole window.
 */
#include "somniva/shell/commands/trace_display_commands.h"

#include "somniva/shell/commands/redrawing.h"
#include "somniva/shell/commands/trace_display_dialogs.h"
#include "somniva/shell/layout/activation.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

void ShowSwitched(const std::string& what, bool on)
{
    const HiddenMouse hidden;
    ShowTimedMessage(" Information ",
                     "You have switched the " + what + "/n/n/c" + (on ? "ON" : "OFF"), 750);
}

// A missing active window and a trace with no neighbour on that side both come back as null. The
// pointer is borrowed from the window's list, which keeps the ownership.
TTrace* TraceBesideActive(Direction direction)
{
    if (!ActiveWindow)
        return nullptr;
    const TTraceList& traces = ActiveWindow->TraceList();
    const auto index =
        NeighbourIndex(ActiveWindow->IndexOf(ActiveTrace()), std::ssize(traces), direction);
    return index ? traces[*index].get() : nullptr;
}

void MoveWithLabel(TTrace& trace, int rows)
{
    // The position must change first, because RowOf is asked for the new row. A calibrated trace
    // keeps its LowerY and UpperY.
    trace.SetPosition(trace.Position() + rows);
    if (!trace.Calibrated)
        trace.LowerY = trace.UpperY = trace.Owner().RowOf(trace);
}

} // namespace

void LabelTypes()
{
    if (TTrace* trace = ActiveTrace(); trace && SignalLabelDialog(*trace))
        DrawAnew(*ActiveWindow);
}

void ChangeSignalLabels()
{
    TTrace* model = ActiveTrace();
    if (!model || !SignalLabelDialog(*model))
        return;
    // The dialog has already written to the model. The loop passes over it too, where the copy
    // changes nothing.
    for (const auto& trace : ActiveWindow->TraceList()) {
        trace->LabelOptions = model->LabelOptions;
        trace->LabelTextSize = model->LabelTextSize;
    }
    DrawAnew(*ActiveWindow);
}

void TypeCalibMinMax()
{
    if (TEdfTrace* trace = ActiveEdfTrace(); trace && CalibrationLabelDialog(*trace))
        ActiveWindow->Redraw();
}

void ChangeMarkerSize()
{
    if (TEdfTrace* trace = ActiveEdfTrace())
        MarkerSizeDialog(*trace);
}

void ToggleFft()
{
    TEdfTrace* trace = ActiveEdfTrace();
    if (!trace)
        return;
    trace->EnableSpectrum(!trace->Spectrum.Enabled());
    if (trace->Spectrum.Enabled())
        DrawAnew(*trace);
    else
        ActiveWindow->Redraw();
}

void ToggleFfts()
{
    TEdfSignalWindow* window = ActiveEdfWindow();
    if (!window)
        return;
    window->SetSpectraShown(!window->SpectraShown());
    window->Redraw();
    ShowSwitched("FFT", window->SpectraShown());
}

void ToggleFilters()
{
    TEdfSignalWindow* window = ActiveEdfWindow();
    if (!window)
        return;
    window->SetFiltersOn(!window->FiltersOn());
    DrawAnew(*window);
    ShowSwitched("Filters", window->FiltersOn());
}

void SelectSignal(Direction direction)
{
    TTrace* neighbour = TraceBesideActive(direction);
    if (!neighbour)
        return;
    SetActiveTrace(neighbour, Redraw::Yes);
    // The active scoring stands out in the other windows too.
    if (IsEventWindow(ActiveWindow))
        ActiveWindow->Context().RedrawOthers(*ActiveWindow);
}

void SwapSignal(Direction direction)
{
    TTrace* neighbour = TraceBesideActive(direction);
    if (!neighbour)
        return;
    TTrace& upper = direction == Direction::Up ? *neighbour : *ActiveTrace();
    TTrace& lower = direction == Direction::Up ? *ActiveTrace() : *neighbour;
    // Measured before either trace moves, since the first move would change the result. With the
    // upper trace on row 40 and the lower on row 100 the distance is 60: the upper goes down 60
    // rows and the lower goes up 60.
    const int distance = ActiveWindow->RowOf(lower) - ActiveWindow->RowOf(upper);
    MoveWithLabel(upper, distance);
    MoveWithLabel(lower, -distance);
    ShowChange(*ActiveWindow);
}

} // namespace somniva
