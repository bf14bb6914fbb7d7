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

#include <algorithm>
#include <cmath>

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

// A trace of the analysis window and its band among all bands, numbered from 1.
struct TStrip {
    TEventTrace* Trace;
    int Band;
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

int RowsOf(const TTrace& trace)
{
    const TStripRows reach = ReachOf(trace);
    return reach.Above + reach.Below + 1;
}

// The rows that the strips need when each stands in the middle of its band of equal ones, among
// `count` bands.
int BandRows(const std::vector<TStrip>& strips, int count)
{
    int reach = 0;
    for (const TStrip& strip : strips) {
        const TStripRows rows = ReachOf(*strip.Trace);
        reach = std::max({reach, rows.Above, rows.Below});
    }
    // With a row for each rounding.
    return count * (2 * reach + 2);
}

// The rows that the strips need one right under the other.
int StackedRows(const std::vector<TStrip>& strips)
{
    int rows = 0;
    for (const TStrip& strip : strips)
        rows += RowsOf(*strip.Trace);
    return rows;
}

// Every strip as high as before times one factor, so that all of them fit into `rows` one under
// the other, as far as their legends allow: the rows above a strip and the name under it stay, and
// a strip keeps the rows that its own calibration texts need.
void LowerStrips(const std::vector<TStrip>& strips, int rows)
{
    std::vector<float> scales;
    for (const TStrip& strip : strips)
        scales.push_back(strip.Trace->Scale);
    const auto scaleBy = [&](double factor) {
        for (std::size_t i = 0; i < strips.size(); ++i) {
            TEventTrace& trace = *strips[i].Trace;
            const float lowest = std::max(static_cast<float>(trace.Headroom()), 1.0f);
            trace.Scale = std::max(std::floor(scales[i] * static_cast<float>(factor)),
                                   std::min(lowest, scales[i]));
        }
        return StackedRows(strips) <= rows;
    };
    double fits = 0, fitsNot = 1;
    for (int step = 0; step < 20; ++step) {
        const double factor = (fits + fitsNot) / 2;
        (scaleBy(factor) ? fits : fitsNot) = factor;
    }
    scaleBy(fits);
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
    std::vector<std::unique_ptr<TEventTrace>> made;
    // The traces that the window shows keep their order and take the first bands.
    std::vector<TStrip> strips;
    for (TEventTrace* trace : window.EventTraces())
        strips.push_back({trace, static_cast<int>(strips.size()) + 1});
    const int shown = static_cast<int>(strips.size());
    for (int event = 1; event <= count; ++event) {
        const auto head = window.EventFile().ReadItemHeader(event);
        if (!IsOfferedKind(head->Type))
            continue;
        auto trace = OpenEventTrace(window, event, head->Label);
        if (!trace)
            break; // those made so far are added
        strips.push_back({trace.get(), shown + event});
        made.push_back(std::move(trace));
    }
    if (made.empty())
        return;

    // All of them share the window's height, which grows as far as the other windows can spare.
    const int bandCount = shown + count;
    const int bands = BandRows(strips, bandCount), stacked = StackedRows(strips);
    const int spare = SpareRows(window), room = InnerHeight(window);
    GrowWindow(window,
               std::min(std::max((bands <= room + spare ? bands : stacked) - room, 0), spare));

    const int rows = InnerHeight(window);
    if (bands <= rows) {
        for (const TStrip& strip : strips)
            strip.Trace->SetPosition(Round(Extended(rows) * (strip.Band - 0.5) / bandCount));
    } else {
        if (StackedRows(strips) > rows)
            LowerStrips(strips, rows);
        // What is left over lies evenly between them.
        const int left = std::max(rows - StackedRows(strips), 0);
        const int gaps = static_cast<int>(strips.size()) + 1;
        int next = 0;
        for (int i = 0; const TStrip& strip : strips) {
            next += left * (i + 1) / gaps - left * i / gaps;
            strip.Trace->SetPosition(next + ReachOf(*strip.Trace).Above);
            next += RowsOf(*strip.Trace);
            ++i;
        }
    }
    for (auto& trace : made)
        window.InsertTrace(std::move(trace));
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
