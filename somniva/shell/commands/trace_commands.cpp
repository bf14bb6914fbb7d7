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

// A trace for each event of the file, numbered from 1.
struct TNewStrip {
    int Event;
    std::unique_ptr<TEventTrace> Trace;
};

// What a trace claims above and below its position.
struct TStripRows {
    int Above, Below;
};

TStripRows ReachOf(const TTrace& trace)
{
    const TRowSpan claim = trace.Claim();
    return {trace.Position() - claim.Top, claim.Bottom - trace.Position()};
}

// The rows that the strips need when each stands in the middle of its band of equal ones, among
// `count` bands.
int BandRows(const std::vector<TNewStrip>& strips, int count)
{
    int reach = 0;
    for (const TNewStrip& strip : strips) {
        const TStripRows rows = ReachOf(*strip.Trace);
        reach = std::max({reach, rows.Above, rows.Below});
    }
    // With a row for each rounding.
    return count * (2 * reach + 2);
}

// The rows that the strips need one right under the other.
int StackedRows(const std::vector<TNewStrip>& strips)
{
    int rows = 1;
    for (const TNewStrip& strip : strips) {
        const TStripRows reach = ReachOf(*strip.Trace);
        rows += reach.Above + reach.Below + 1;
    }
    return rows;
}

// The least inner height at which the window's traces, moved along as a resizing moves them,
// keep out of each other's way and inside the window. Never more than the window has.
int InnerRowsForTraces(const TSignalWindow& window)
{
    const int height = InnerHeight(window);
    const TTraceList& traces = window.TraceList();
    double least = 0;
    for (std::size_t i = 0; i < traces.size(); ++i) {
        const int position = traces[i]->Position();
        const TStripRows reach = ReachOf(*traces[i]);
        if (position > 0 && position < height) {
            least = std::max(least, 1.0 * (reach.Above + 1) * height / position);
            least = std::max(least, 1.0 * (reach.Below + 1) * height / (height - position));
        }
        if (i + 1 < traces.size()) {
            const int gap = traces[i + 1]->Position() - position;
            const int claimed = reach.Below + ReachOf(*traces[i + 1]).Above + 2;
            if (gap > 0)
                least = std::max(least, 1.0 * claimed * height / gap);
        }
    }
    return std::min(height, static_cast<int>(std::ceil(least)));
}

int WindowHeight(const TSignalWindow& window)
{
    return window.Y2 - window.Y1 + 1;
}

// The rows that a window can give up while its traces keep the room that they need.
int SpareRowsOf(const TSignalWindow& window)
{
    const int frame = WindowHeight(window) - InnerHeight(window);
    return std::max(
        WindowHeight(window) - std::max(window.MinHeight(), InnerRowsForTraces(window) + frame), 0);
}

// What the other windows can give up.
int SpareRows(const TSignalWindow& grown)
{
    int spare = 0;
    for (const auto& window : WindowList)
        spare += window.get() == &grown ? 0 : SpareRowsOf(*window);
    return spare;
}

// The other windows give up the rows in proportion to what they can spare; their traces move along.
// Those of the grown window stay where they are.
void GrowWindow(TSignalWindow& grown, int rows)
{
    const int spare = SpareRows(grown);
    if (rows <= 0 || spare <= 0)
        return;
    std::vector<int> heights;
    int left = rows;
    for (const auto& window : WindowList) {
        const int given = window.get() == &grown ? 0 : SpareRowsOf(*window) * rows / spare;
        heights.push_back(WindowHeight(*window) - given);
        left -= given;
    }
    for (int i = 0; i < WindowList.Count() && left > 0; ++i) {
        if (&WindowList[i] == &grown)
            continue;
        const int more =
            std::min(left, heights[i] - WindowHeight(WindowList[i]) + SpareRowsOf(WindowList[i]));
        heights[i] -= more;
        left -= more;
    }

    int top = WindowList[0].Y1;
    for (int i = 0; i < WindowList.Count(); ++i) {
        TSignalWindow& window = WindowList[i];
        const int height = heights[i] + (&window == &grown ? rows - left : 0);
        window.SetBounds(window.X1, top, window.X2, top + height - 1, &window != &grown);
        top += height;
    }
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
    std::vector<TNewStrip> strips;
    for (int event = 1; event <= count; ++event) {
        const auto head = window.EventFile().ReadItemHeader(event);
        if (!IsOfferedKind(head->Type))
            continue;
        auto trace = OpenEventTrace(window, event, head->Label);
        if (!trace)
            break; // those made so far are added
        strips.push_back({event, std::move(trace)});
    }
    if (strips.empty())
        return;

    // The new traces go under those that the window shows already.
    int free = 0;
    for (const auto& trace : window.TraceList())
        free = std::max(free, trace->Claim().Bottom + 1);
    const int bands = BandRows(strips, count), stacked = StackedRows(strips);
    const int spare = SpareRows(window);
    const int room = InnerHeight(window) - free;
    const bool banded = bands <= room + spare;
    GrowWindow(window, std::min(std::max((banded ? bands : stacked) - room, 0), spare));

    const int rows = InnerHeight(window) - free;
    int next = free;
    for (TNewStrip& strip : strips) {
        const TStripRows reach = ReachOf(*strip.Trace);
        if (banded) {
            strip.Trace->SetPosition(free + Round(Extended(rows) * (strip.Event - 0.5) / count));
        } else {
            strip.Trace->SetPosition(next + reach.Above);
            next += reach.Above + reach.Below + 1;
        }
        window.InsertTrace(std::move(strip.Trace));
    }
}

void AddAllFileSignals()
{
    if (!ActiveWindow)
        return;
    const int top = ActiveWindow->Y1, bottom = ActiveWindow->Y2;
    if (TEdfSignalWindow* window = ActiveEdfWindow())
        AddAllEdfSignals(*window);
    else
        AddAllEventSignals(*EventWindow());

    if (!ActiveTrace() && !ActiveWindow->TraceList().empty())
        ActiveWindow->ActiveTrace = ActiveWindow->TraceList().front().get();
    if (ActiveWindow->Y1 != top || ActiveWindow->Y2 != bottom)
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
