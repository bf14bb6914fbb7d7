#include "somniva/shell/commands/trace_commands.h"

#include "somniva/display/traces/event_trace_kinds.h"
#include "somniva/shell/commands/edit_trace_dialog.h"
#include "somniva/shell/commands/event_signal_dialog.h"
#include "somniva/shell/commands/redrawing.h"
#include "somniva/shell/commands/trace_placement.h"
#include "somniva/shell/layout/activation.h"
#include "somniva/shell/layout/screen_layout.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

int InnerHeight(const TSignalWindow& window)
{
    return window.Inner.Y2 - window.Inner.Y1;
}

// The middle of one of `count` equal bands, which are numbered from 1.
int MiddleOfBand(const TSignalWindow& window, int band, int count)
{
    return Round(InnerHeight(window) * (band - 0.5) / count);
}

// Draws the trace small, to learn the largest raw value of the page.
int MeasureAmplitude(TEdfTrace& trace)
{
    trace.Scale = static_cast<float>(2.0 * CharCellHeight() * trace.Divisor /
                                     std::abs(trace.DigMax - trace.DigMin));
    trace.DrawData();
    const auto [lowest, highest] = DrawBufferMinMax(*trace.DrawBuffer());
    return std::max(std::abs(lowest), std::abs(highest));
}

void LabelRowsAroundZero(TTrace& trace, int reach)
{
    trace.SetCalibrationLabel(trace.YToValue(trace.Position() - reach),
                              trace.YToValue(trace.Position() + reach));
}

int SpectrumBoxHeight()
{
    return 7 * CharCellHeight();
}

// Level with the trace as far as the window allows: a zero line can lie far outside it.
void PutSpectrumAtRight(TEdfTrace& trace, int highestTop)
{
    TSpectrumView& spectrum = trace.Spectrum;
    spectrum.BoxHeight = SpectrumBoxHeight();
    spectrum.BoxY = std::min(std::max(trace.Position() - spectrum.BoxHeight / 2, highestTop),
                             InnerHeight(trace.Owner()) - spectrum.BoxHeight);
    spectrum.BoxWidth = 15 * CharCellWidth();
    spectrum.BoxX = trace.Owner().Inner.X2 - trace.Owner().X1 - spectrum.BoxWidth - 2;
    spectrum.SetScale(spectrum.GetScale());
}

void AddAllEdfSignals(TEdfSignalWindow& window)
{
    const int count = window.File().GetCount();
    const double band = 1.0 * InnerHeight(window) / count;
    for (int signal = 1; signal <= count; ++signal) {
        auto trace = std::make_unique<TEdfTrace>(window);
        if (!trace->SetComponents({signal}))
            return ShowMessage(" Error ", "Unable to create new signal");
        trace->UserLabel = trace->Name;
        trace->SetPosition(MiddleOfBand(window, signal, count));
        if (const int amplitude = MeasureAmplitude(*trace))
            trace->Scale = static_cast<float>(band / 2 / amplitude);
        LabelRowsAroundZero(*trace, Round(band / 4));
        PutSpectrumAtRight(*trace, 0);
        window.InsertTrace(std::move(trace));
    }
}

// It becomes the active trace, unless the user gives it up; then it is freed.
bool PlaceNewTrace(TTrace& trace)
{
    TSignalWindow& window = trace.Owner();
    TTrace* const previous = std::exchange(window.ActiveTrace, &trace);
    window.Redraw();
    if (PlaceTraceWithMouse(trace))
        return true;
    window.FreeTrace(&trace);
    window.ActiveTrace = previous;
    ShowChange(window);
    return false;
}

void AddEdfTrace(TEdfSignalWindow& window)
{
    auto edited = std::make_unique<TEdfTrace>(window);
    if (!EditTraceDialog(*edited, window.File()))
        return;
    TEdfTrace& trace = window.InsertTrace(std::move(edited));
    trace.SetPosition(InnerHeight(window) / 2);
    trace.Scale =
        static_cast<float>(1 / (MeasureAmplitude(trace) / (3.0 * CharCellHeight()) + 0.5));
    LabelRowsAroundZero(trace, 2 * CharCellHeight());
    if (PlaceNewTrace(trace))
        PutSpectrumAtRight(trace, SpectrumBoxHeight());
}

void AddEventSignal(TAnalysisWindow& window)
{
    if (auto trace = EditEventSignalDialog(window, nullptr)) {
        trace->SetPosition(InnerHeight(window) / 2);
        PlaceNewTrace(window.InsertTrace(std::move(trace)));
    }
}

// `successor` may be null.
void FreeActiveTrace(TTrace* successor)
{
    const TTrace* trace = ActiveTrace();
    if (EventWindow() && trace == EventWindow()->ScoringTrace())
        SetScoringMode(ekNone);
    SetActiveTrace(successor, Redraw::No);
    ActiveWindow->FreeTrace(trace);
    ShowChange(*ActiveWindow);
}

void ReplaceEventSignal(TAnalysisWindow& window, const TEventTrace& old)
{
    if (auto trace = EditEventSignalDialog(window, &old)) {
        trace->Scale = old.Scale;
        trace->SetPosition(old.Position());
        FreeActiveTrace(&window.InsertTrace(std::move(trace)));
    }
}

} // namespace

void AddNewSignal()
{
    if (TEdfSignalWindow* window = ActiveEdfWindow())
        AddEdfTrace(*window);
    else if (ActiveWindow)
        AddEventSignal(*EventWindow());
}

void AddAllEventSignals(TAnalysisWindow& window)
{
    const int count = window.EventFile().GetCount();
    // A strip begins in the middle of its band and has its name under it.
    const int strip = Round(NewEventTrace(window, ekStages)->Scale) + CharCellHeight() + 2;
    const bool roomy = InnerHeight(window) >= 2 * strip * count;
    for (int event = 1; event <= count; ++event) {
        const auto head = window.EventFile().ReadItemHeader(event);
        if (!IsOfferedKind(head->Type))
            continue;
        auto trace = OpenEventTrace(window, event, head->Label);
        if (!trace)
            return;
        if (roomy)
            trace->SetPosition(MiddleOfBand(window, event, count));
        else
            window.PlaceBelowOthers(*trace);
        window.InsertTrace(std::move(trace));
    }
}

void AddAllFileSignals()
{
    if (!ActiveWindow)
        return;
    const int bottom = ActiveWindow->Y2;
    if (TEdfSignalWindow* window = ActiveEdfWindow())
        AddAllEdfSignals(*window);
    else
        AddAllEventSignals(*EventWindow());

    if (!ActiveTrace() && !ActiveWindow->TraceList().empty())
        ActiveWindow->ActiveTrace = ActiveWindow->TraceList().front().get();
    if (ActiveWindow->Y2 != bottom)
        LayoutWindows(ActiveWindow);
    else
        ShowChange(*ActiveWindow);
}

void DeleteActiveSignal()
{
    if (!ActiveTrace())
        return;
    const TTraceList& traces = ActiveWindow->TraceList();
    const int index = ActiveWindow->IndexOf(ActiveTrace());
    FreeActiveTrace(traces.size() < 2 ? nullptr : traces[index > 0 ? index - 1 : 1].get());
}

void ModifyActiveSignal()
{
    if (TEdfTrace* trace = ActiveEdfTrace()) {
        if (EditTraceDialog(*trace, ActiveEdfWindow()->File()))
            DrawAnew(*trace);
    } else if (ActiveTrace()) {
        ReplaceEventSignal(*EventWindow(), *EventWindow()->ActiveEventTrace());
    }
}

} // namespace somniva
