/*
 * Shows the signals of one EDF file with the scorings of the analysis window over them, and turns
 * keys and clicks into edits of the scoring in progress. To draw a page, RefreshTraces lets each
 * trace ask for records through RequestRecord, which queues them while `busy` is set, and
 * ProcessDeferred serves the queue in rounds. The traces share the file's single record buffer, so
 * each has to use a record before another one is read. HandleEvent offers an event to the scoring
 * first and gives the base window what is left of it.
 */
#include "somniva/display/windows/edf_signal_window.h"

#include "somniva/display/scoring/scoring_editors.h"
#include "somniva/display/windows/analysis_window.h"
#include "somniva/display/windows/overlays.h"
#include "somniva/display/windows/readout_texts.h"
#include "somniva/display/windows/window_drawing.h"

namespace somniva {
namespace {

// The state is set before the shape is handed over, so it already has its place and size when the
// window receives it.
template <typename Shape>
std::unique_ptr<TDragShape> ShownShape(const TRect& limit, TPoint anchor, TPoint size)
{
    auto shape = std::make_unique<Shape>(limit);
    shape->SetState({false, shape->RestKind, anchor.X, anchor.Y, size.X, size.Y});
    return shape;
}

TEdfTrace& AsEdfTrace(const std::unique_ptr<TTrace>& trace)
{
    return static_cast<TEdfTrace&>(*trace);
}

} // namespace

std::unique_ptr<TEdfSignalWindow>
TEdfSignalWindow::Open(TDisplayContext& context, const std::string& name, const TRect& bounds)
{
    auto file = TEdfFile::Open(name);
    if (!file)
        return nullptr;
    return std::unique_ptr<TEdfSignalWindow>(
        new TEdfSignalWindow(context, name, bounds, std::move(file)));
}

TEdfSignalWindow::TEdfSignalWindow(TDisplayContext& context, const std::string& name,
                                   const TRect& bounds, std::unique_ptr<TEdfFile> opened)
    : TSignalWindow(context, wkEdfOverlay, name, bounds), file(std::move(opened))
{
    const Extended duration = file->GetRecordDuration();
    // One record is one page: 960 records of 30 seconds make a recording of 28800 seconds, shown
    // 30 seconds at a time.
    SetTimeBase(file->StartDateTime(), file->GetRecordCount() * duration, duration);
}

TEdfSignalWindow::~TEdfSignalWindow()
{
    // The traces refer to this window and its file, so they are freed while both still exist. The
    // base destructor would be too late, as `file` is destroyed before it runs.
    FreeTraces();
}

void TEdfSignalWindow::ResetFilters()
{
    for (const auto& trace : TraceList())
        AsEdfTrace(trace).ResetFilters();
}

std::vector<TEventTrace*> TEdfSignalWindow::Overlays() const
{
    const TAnalysisWindow* events = Context().EventWindow();
    // Traces alone are not enough: after the analysis window has been loaded, both pointers are
    // still null and nothing is shown here until a scoring starts.
    if (!events || (!events->ScoringTrace() && !events->AnnotationTrace()))
        return {};
    return events->EventTraces();
}

void TEdfSignalWindow::DrawTitle()
{
    DrawTitleBar(file->RecordingId(), X1, X2 - X1 + 1);
}

void TEdfSignalWindow::RefreshTraces()
{
    const WindowDrawing drawing(*this, WindowDrawing::InnerRectangle);
    // Stays on through ProcessDeferred as well, because ContinuePage asks for the next record
    // through RequestRecord and that request must be queued, not read at once.
    busy = true;
    for (const auto& trace : TraceList()) {
        AsEdfTrace(trace).DiscardSamples();
        trace->DrawData();
    }
    ProcessDeferred();
    busy = false;
}

bool TEdfSignalWindow::RequestRecord(TEdfTrace& trace, std::int32_t record)
{
    if (!busy)
        return FetchRecord(trace, record);
    deferred.push_back({&trace, record});
    return false;
}

bool TEdfSignalWindow::FetchRecord(TEdfTrace& trace, std::int32_t record)
{
    // A record that is already in the buffer is not read again, so traces that ask for the same
    // record in a round share one read.
    if (record == file->GetCurrentRecord() || file->ReadRecord(record))
        return true;
    // Ends the page of this trace only. ProcessDeferred then skips its ContinuePage, so it queues
    // nothing more while the other traces go on.
    trace.DiscardSamples();
    return false;
}

void TEdfSignalWindow::ProcessDeferred()
{
    // In each round every trace draws one record and asks for its next. An Esc after any record,
    // the last one too, ends the page and is used up. Other keys stay in the keyboard: a lost one
    // would shift every stage that was typed ahead.
    std::vector<TPositionItem> round;
    while (!deferred.empty()) {
        // ContinuePage appends to `deferred` during the loop below, so the loop runs over a
        // separate list. With two traces, a round holds one request of each, and their next
        // requests form the following round.
        round.swap(deferred);
        deferred.clear();
        for (const auto [trace, record] : round) {
            if (FetchRecord(*trace, record))
                trace->ContinuePage();
            if (input::TakeKey(kbEsc)) {
                // Drops the requests already made for the next round; left in the queue, they
                // would be served by the next refresh.
                deferred.clear();
                return;
            }
        }
    }
}

void TEdfSignalWindow::DrawSpectra()
{
    for (const auto& trace : TraceList())
        AsEdfTrace(trace).DrawSpectrum();
}

void TEdfSignalWindow::DrawOverlays()
{
    DrawOverlaysIn(*this, Overlays());
}

void TEdfSignalWindow::SetBounds(int x1, int y1, int x2, int y2, bool rescale)
{
    // Copied before the base class changes Inner, since the spectrum boxes are converted from the
    // old rectangle to the new one.
    const TRect old = Inner;
    TSignalWindow::SetBounds(x1, y1, x2, y2, rescale);
    if (!rescale)
        return;
    for (const auto& trace : TraceList()) {
        TSpectrumView& spectrum = AsEdfTrace(trace).Spectrum;
        spectrum.BoxX = RescaledX(spectrum.BoxX, old);
        spectrum.BoxWidth = RescaledX(spectrum.BoxWidth, old);
        spectrum.BoxY = RescaledY(spectrum.BoxY, old);
        spectrum.BoxHeight = RescaledY(spectrum.BoxHeight, old);
        spectrum.SetScale(spectrum.GetScale());
    }
}

void TEdfSignalWindow::SetCursorMode(TCursorKind mode)
{
    // A command in the middle of a drag, such as turning the page, ends that drag.
    EndDrag();
    TSignalWindow::SetCursorMode(mode);
    SetCursor(mode, NewCursor(mode));
}

std::unique_ptr<TDragShape> TEdfSignalWindow::NewCursor(TCursorKind mode) const
{
    // A mouse outside the inner rectangle is moved to its nearest edge: with columns 10 to 600, a
    // mouse at 640 gives 600.
    const TPoint mouse{std::max(std::min(GetMouseX(), Inner.X2), Inner.X1),
                       std::max(std::min(GetMouseY(), Inner.Y2), Inner.Y1)};
    const TPoint foot{mouse.X, Inner.Y2};
    const int height = Inner.Y2 - Inner.Y1;
    switch (mode) {
    case ckCrossHair: return ShownShape<TDragCrossHair>(Inner, mouse, {1, 1});
    // Widths are given in seconds, 10 for apneas and 0.5 for limb movements, so in pixels they
    // depend on the time scale of the page.
    case ckApneaPair: return ShownShape<TDragLinePair>(Inner, foot, {WidthOf(10), height});
    case ckLimbPair: return ShownShape<TDragLinePair>(Inner, foot, {WidthOf(0.5), height});
    case ckPeriodPair: return ShownShape<TDragLinePair>(Inner, foot, {1, height});
    case ckLine: return ShownShape<TDragVertLine>(Inner, foot, {0, height});
    case ckBox: {
        if (!ActiveTrace)
            return nullptr;
        const TPoint size{WidthOf(ActiveTrace->CursorWidth), ActiveTrace->CursorHeightInPixels()};
        // The anchor is the lower edge of the box, so it must leave room for the height above it.
        // With Inner.Y1 at 20, a height of 50 and the mouse at 30, the row becomes 70.
        const int row = std::min(std::max(mouse.Y, Inner.Y1 + size.Y), Inner.Y2);
        auto box = ShownShape<TDragBox>(Inner, {mouse.X, row}, size);
        box->Buttons = false;
        return box;
    }
    default: return nullptr;
    }
}

void TEdfSignalWindow::HandleEvent(TInputEvent& event)
{
    const TAnalysisWindow* events = Context().EventWindow();
    if (TEventTrace* scoring = events ? events->ScoringTrace() : nullptr)
        HandleScoringEvent(event, *scoring);
    // Comes after the scoring: EndDrag clears scoringMouseDown, and without that flag the release
    // that completes a box would not reach EditEventBox.
    if (event.What == evMouseUp && !(event.Buttons & mbLeftButton))
        EndDrag();
    if (event.What != evNothing)
        TSignalWindow::HandleEvent(event);
}

void TEdfSignalWindow::HandleScoringEvent(TInputEvent& event, TEventTrace& scoring)
{
    // Stages and annotations have editors of their own; the other kinds share the box editor. The
    // press that begins a box only sets the flag, and later events go to EditEventBox until
    // EndDrag. Any other press is blanked, so the base window does not act on it.
    switch (scoring.EventKind()) {
    case ekStages:
        ScoreStageKey(*this, event, scoring);
        MarkColumns(event);
        break;
    case ekAnnotations: EditAnnotation(*this, event, scoring); break;
    default:
        // Only a left press in this window begins a box: the release of one that went to a menu,
        // a dialog or another window scores nothing.
        if (event.IsPress(mbLeftButton) && TRect{X1, Y1, X2, Y2}.Contains({event.X, event.Y}))
            scoringMouseDown = true;
        else if (scoringMouseDown)
            EditEventBox(*this, event, scoring);
        else if (event.What == evMouseDown)
            event.What = evNothing;
    }
}

void TEdfSignalWindow::EndDrag()
{
    scoringMouseDown = false;
    // All traces are stopped, not just the active one, as another trace may have become active
    // since the marking began.
    for (const auto& trace : TraceList())
        trace->StopMarking();
}

void TEdfSignalWindow::MarkColumns(const TInputEvent& event)
{
    if (!ActiveTrace)
        return;
    const int column = event.X - Inner.X1;
    // The release still extends the marking, so its column is included; HandleEvent calls EndDrag
    // only afterwards.
    if (event.What == evMouseDown)
        ActiveTrace->StartMarking(column);
    else if ((event.What == evMouseMove || event.What == evMouseUp) && ActiveTrace->Marking())
        ActiveTrace->MarkColumnsTo(column);
}

void TEdfSignalWindow::DrawReadout()
{
    const bool dragging = Cursor() && Cursor()->Dragging();
    if (dragging)
        DrawReadoutLine(0, SpanReadout(SecondsOf(Cursor()->GetState().W), LengthSeconds));
    else
        TSignalWindow::DrawReadout();

    if (!Cursor() || !ActiveTrace || !ActiveTrace->Calibrated)
        return;
    // YToValue takes rows from the top of the inner rectangle. The cursor's Y is its lower edge,
    // so a bottom value of -10 and a top value of 30 read as a dY of 40.
    const int row = Cursor()->GetState().Y - Inner.Y1;
    const double bottom = ActiveTrace->YToValue(row);
    const double top = ActiveTrace->YToValue(row - Cursor()->GetState().H);
    DrawReadoutLine(1, dragging ? ValueReadout("dY=", top - bottom, ActiveTrace->UnitText)
                                : ValueReadout(" Y=", bottom, ActiveTrace->UnitText));
}

bool TEdfSignalWindow::Load(dos::TextReader& reader)
{
    if (!TSignalWindow::Load(reader))
        return false;
    for (int left = LoadTraceCount(reader); left > 0; --left) {
        auto trace = std::make_unique<TEdfTrace>(*this);
        // A trace that cannot be read fails the whole load, though the traces before it stay in
        // the window.
        if (!trace->Load(reader))
            return false;
        InsertTrace(std::move(trace));
    }
    return reader.Ok();
}

} // namespace somniva
