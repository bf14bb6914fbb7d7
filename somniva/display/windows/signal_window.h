// A framed part of the screen that shows a period of one file: a title bar, traces in an inner
// rectangle, and a time bar.
//
// DrawAll, Redraw and DrawOverlays take care of the window's XOR shapes (cursor, synchronisation
// markers, column marks), so callers need not take those away first.
#pragma once

#include "somniva/display/traces/trace.h"
#include "somniva/display/windows/display_context.h"
#include "somniva/support/date_time.h"
#include "somniva/support/input/events.h"
#include "somniva/support/maths.h"
#include "somniva/support/screen/drawing.h"
#include "somniva/toolkit/drag_shape.h"

#include <array>
#include <memory>
#include <utility>

namespace somniva {

enum TWindowKind { wkPlain, wkEdf, wkAnalysis, wkEdfOverlay };

enum TCursorKind { ckNone, ckCrossHair, ckBox, ckApneaPair, ckLimbPair, ckLine, ckPeriodPair };

// Ordered by position; traces of equal position in the order of their arrival there.
using TTraceList = std::vector<std::unique_ptr<TTrace>>;

struct TWindowColors {
    int Frame, TitleBar, TitleText, TimeBar, TimeText, HourTick, SyncMarker, PeriodMark;
};

class TSignalWindow {
public:
    TSignalWindow(const TSignalWindow&) = delete;
    TSignalWindow& operator=(const TSignalWindow&) = delete;
    virtual ~TSignalWindow();

    TWindowKind Kind() const { return kind; }
    TDisplayContext& Context() const { return context; }

    int MinWidth() const;
    int MinHeight() const;
    // A window never gets smaller than its least size. The data area keeps its share of the width
    // and, with `rescale`, each trace its share of the height. Draw buffers and marks are freed and
    // the cursor is hidden: SetCursorMode makes one for the new place.
    virtual void SetBounds(int x1, int y1, int x2, int y2, bool rescale);
    // False, with nothing changed, unless they leave a data area within the inner rectangle.
    bool SetMargins(int left, int right);

    // The one mapping between the displayed period and the columns of the inner rectangle.
    Extended Span() const { return EndSeconds - StartSeconds; }
    int ColumnOf(Extended time) const { return DataLeft + WidthOf(time - StartSeconds); }
    Extended TimeAt(int column) const { return StartSeconds + SecondsOf(column - DataLeft); }
    int WidthOf(Extended seconds) const;
    Extended SecondsOf(int pixels) const { return pixels * Span() / (DataRight - DataLeft); }
    // To the nearest second.
    TDateTime DateTimeAt(Extended time) const;
    // The files of a recording can start at different times, and each counts from its own start.
    // These give a moment, or a time of another window's file, as a time of this window's.
    Extended TimeOf(const TDateTime& moment) const { return moment.Seconds() - TimeBase.Seconds(); }
    Extended TimeFrom(const TSignalWindow& other, Extended time) const
    {
        return TimeOf(other.TimeBase) + time;
    }

    const TTraceList& TraceList() const { return traces; }
    // -1 when the trace is not in the list.
    int IndexOf(const TTrace* trace) const;
    // Where the user sees the trace: at its zero line or, when that is far from the signal, as for
    // an oxygen saturation, at its mean.
    int RowOf(const TTrace& trace) const { return RowOf(trace, Inner); }
    // The trace must have been made for this window.
    template <typename Trace>
    Trace& InsertTrace(std::unique_ptr<Trace> trace)
    {
        Trace& inserted = *trace;
        Insert(std::move(trace));
        return inserted;
    }
    // Null when the trace is not in the list.
    std::unique_ptr<TTrace> RemoveTrace(const TTrace* trace);
    void FreeTrace(const TTrace* trace) { RemoveTrace(trace); }
    void FreeTraceMarks();
    void HideMarkShares();

    // The whole window with spectra, overlays and cursor: from its file, and from what the
    // traces remember of it.
    void DrawAll();
    void Redraw();

    void DrawBackground();
    void DrawInner();
    void DrawFrame();
    virtual void DrawTitle() = 0;
    void DrawTimeBar();
    void DrawHourTicks();
    void DrawPeriodMarks();
    void DrawTrace(TTrace& trace);
    void DrawTraces();
    virtual void RefreshTraces();
    void DrawTraceLabels();
    // These three do nothing but in an EDF window.
    virtual void DrawSpectra() {}
    virtual void DrawOverlays() {}
    virtual void ResetFilters() {}

    // Two lines, in percent of the data area; they replace those that are drawn.
    void SetSyncMarkers(int startPercent, int endPercent);
    // Draws the markers, or takes them away when they are drawn.
    void DrawSyncMarkers();
    // Nothing when they are not drawn.
    void EraseSyncMarkers();
    bool SyncMarkersDrawn() const { return syncMarkersDrawn; }

    // Only an EDF window has cursors.
    virtual void SetCursorMode(TCursorKind mode);
    TCursorKind CursorMode() const { return cursorMode; }
    TDragShape* Cursor() const { return cursor.get(); }
    void HideCursor();
    void ShowCursor();

    virtual void HandleEvent(TInputEvent& event);
    // Shows the readout when the mouse has come to rest.
    void Idle();
    bool MouseInInner() const;

    // For a ScopedViewport.
    graphics::Viewport ViewportInner() const { return {Inner.X1, Inner.Y1, Inner.X2, Inner.Y2}; }

    // The window's lines of the layout file, with those of its traces. Load sets the bounds, and
    // the period when the lines were written for this file; it is false for lines it cannot use.
    [[nodiscard]] virtual bool Load(dos::TextReader& file);
    void Store(dos::TextWriter& file) const;

    // The file's full name, as it was given.
    const std::string Name;

    // Changed through SetBounds and SetMargins. The data area's columns count from Inner.X1.
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    TRect Inner{};
    int DataLeft = 0, DataRight = 0;

    TDateTime TimeBase; // of second 0 of the file
    Extended RecordSeconds = 0, LengthSeconds = 0;
    Extended StartSeconds = 0, EndSeconds = 1;

    bool Active = false;
    // Becomes null when its trace is freed.
    TTrace* ActiveTrace = nullptr;

    bool ReadoutOn = false;
    std::int64_t ReadoutDue = 0; // the BIOS tick after which the readout is shown

    int BackgroundColor = 0;
    TWindowColors NormalColors{7, 7, 0, 7, 0, 7, 7, 8};
    TWindowColors ActiveColors{15, 15, 0, 15, 0, 15, 15, 8};
    const TWindowColors& Colors() const { return Active ? ActiveColors : NormalColors; }

protected:
    TSignalWindow(TDisplayContext& program, TWindowKind windowKind, std::string name,
                  const TRect& bounds);

    void SetTimeBase(const TDateTime& base, Extended length, Extended duration);
    // A window's traces use its file, so they go first.
    void FreeTraces();
    // A distance in the old inner rectangle as the same share of the present one.
    int RescaledX(int x, const TRect& oldInner) const;
    int RescaledY(int y, const TRect& oldInner) const;
    // The title is cut to `room` pixels.
    void DrawTitleBar(const std::string& title, int column, int room);
    void SetCursor(TCursorKind mode, std::unique_ptr<TDragShape> shape);
    static int LoadTraceCount(dos::TextReader& file);

    virtual void DrawReadout();
    void DrawReadoutLine(int line, const std::string& text);

private:
    void Insert(std::unique_ptr<TTrace> trace);
    int RowOf(const TTrace& trace, const TRect& oldInner) const;
    void Paint(void (TSignalWindow::*drawTraces)());
    void DrawEachTrace(void (TTrace::*draw)());
    void Fill(const TRect& area, int color);
    void FitMargins(int left, int right);

    TDisplayContext& context;
    const TWindowKind kind;
    TTraceList traces;

    std::unique_ptr<TDragShape> cursor;
    TCursorKind cursorMode = ckNone;

    std::array<int, 2> syncPercents{};
    int syncColor = 0; // as they were drawn
    bool syncMarkersDrawn = false;
};

} // namespace somniva
