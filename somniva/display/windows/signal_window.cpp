/*
 * Holds a window's place, its list of traces and the period it shows, and puts all of that on the
 * screen. A full drawing goes through Paint, which takes the XOR shapes away, draws background,
 * frame, bars, traces and overlays in that order, and then brings the shapes back. Steps such as
 * DrawFrame have a guard of their own, so they also work alone. WidthOf turns seconds into columns
 * from the margins and the period, so DataLeft must stay below DataRight and StartSeconds below
 * EndSeconds. HandleEvent and Idle share ReadoutDue to time the readout.
 */
#include "somniva/display/windows/signal_window.h"

#include "platform/dos/code_page.h"
#include "somniva/display/layout_numbers.h"
#include "somniva/display/windows/readout_texts.h"
#include "somniva/display/windows/window_drawing.h"
#include "somniva/support/disk.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"

#include <cmath>
#include <limits>

namespace somniva {
namespace {

constexpr int DefaultMargin = 3;
constexpr int DateTimeCells = 20;
constexpr int SecondsPerHour = 3600;
constexpr Extended LatestSecond = 1LL << 32;

constexpr int ReadoutRestTicks = 3;
constexpr std::int64_t AtOnce = -1, Never = std::numeric_limits<std::int32_t>::max();

std::string CutToWidth(std::string text, int width)
{
    while (!text.empty() && Screen().TextWidth(text) > width)
        text.pop_back();
    return text;
}

} // namespace

TSignalWindow::TSignalWindow(TDisplayContext& program, TWindowKind windowKind, std::string name,
                             const TRect& bounds)
    : Name(std::move(name)), context(program), kind(windowKind)
{
    // The base's own SetBounds is named because a derived one cannot run during construction. It
    // turns margins still at 0 into a data area one column wide, so the default margins are set
    // after it.
    TSignalWindow::SetBounds(bounds.X1, bounds.Y1, bounds.X2, bounds.Y2, false);
    DataLeft = DefaultMargin;
    DataRight = X2 - X1 - DefaultMargin;
}

TSignalWindow::~TSignalWindow() = default;

void TSignalWindow::SetTimeBase(const TDateTime& base, Extended length, Extended duration)
{
    TimeBase = base;
    LengthSeconds = length;
    RecordSeconds = EndSeconds = duration;
}

int TSignalWindow::MinWidth() const
{
    return 54 * CharCellWidth();
}

int TSignalWindow::MinHeight() const
{
    return 4 * (CharCellHeight() + 2);
}

void TSignalWindow::SetBounds(int x1, int y1, int x2, int y2, bool rescale)
{
    HideCursor();
    const TRect old = Inner;

    // Widening to the least width must not push the window off the screen.
    X2 = std::min(std::max(x2, x1 + MinWidth() - 1), GetMaxX());
    // X2 is settled first, and X1 then makes room to its left. With a least width of 432 on a
    // screen 640 wide, asking for 300 to 400 gives X2 = 639 and X1 = 208.
    X1 = std::max(std::min(x1, X2 - MinWidth() + 1), 0);
    Y1 = y1;
    Y2 = std::max(y2, y1 + MinHeight() - 1);
    Inner = {X1 + 1, Y1 + CharCellHeight() + 4, X2 - 1, Y2 - CharCellHeight() - 5};

    // Moving a trace reorders the list.
    std::vector<TTrace*> listed;
    for (const auto& trace : traces)
        listed.push_back(trace.get());
    for (TTrace* trace : listed) {
        trace->FreeDrawBuffer();
        trace->FreeMarks();
        if (rescale) {
            // Inner is already the new rectangle, so the old one is passed along. The trace moves
            // by as much as the row where the user sees it: position 280 with a far mean offset of
            // 200 is seen at row 80, and goes to 240 when the height halves.
            const int row = RowOf(*trace, old);
            trace->SetPosition(trace->Position() + RescaledY(row, old) - row);
        }
    }
    FitMargins(RescaledX(DataLeft, old), RescaledX(DataRight, old));
}

int TSignalWindow::RescaledX(int x, const TRect& oldInner) const
{
    const int old = oldInner.X2 - oldInner.X1;
    return old > 0 ? Round(Extended(x) * (Inner.X2 - Inner.X1) / old) : x;
}

int TSignalWindow::RescaledY(int y, const TRect& oldInner) const
{
    const int old = oldInner.Y2 - oldInner.Y1;
    return old > 0 ? Round(Extended(y) * (Inner.Y2 - Inner.Y1) / old) : y;
}

void TSignalWindow::FitMargins(int left, int right)
{
    // Clamps where SetMargins refuses. DataRight comes first and is at least 1, which leaves room
    // for DataLeft below it: 5 and 0 become 0 and 1. SecondsOf divides by their difference.
    DataRight = std::max(std::min(right, Inner.X2 - Inner.X1), 1);
    DataLeft = std::clamp(left, 0, DataRight - 1);
}

bool TSignalWindow::SetMargins(int left, int right)
{
    if (left < 0 || left >= right || right > Inner.X2 - Inner.X1)
        return false;
    DataLeft = left;
    DataRight = right;
    for (const auto& trace : traces)
        trace->FreeDrawBuffer();
    return true;
}

int TSignalWindow::WidthOf(Extended seconds) const
{
    // With 600 columns for 30 seconds, 10 seconds are 200 columns, and a negative number of
    // seconds gives a negative width. The clamp keeps times far outside the period within
    // FarthestColumn on either side.
    return std::clamp(Round(seconds * (DataRight - DataLeft) / Span()), -FarthestColumn,
                      FarthestColumn);
}

TDateTime TSignalWindow::DateTimeAt(Extended time) const
{
    TDateTime moment = TimeBase;
    moment.AddSeconds(std::llrint(time));
    return moment;
}

int TSignalWindow::IndexOf(const TTrace* trace) const
{
    const auto found = std::ranges::find(traces, trace, &std::unique_ptr<TTrace>::get);
    return found == traces.end() ? -1 : static_cast<int>(found - traces.begin());
}

int TSignalWindow::RowOf(const TTrace& trace, const TRect& oldInner) const
{
    // "Far" goes by the greater height, so that the way back from a resizing is the same.
    const int height = std::max(oldInner.Height(), Inner.Height());
    // The limit is one trace's share of the height, with two as the least count: in 300 rows, four
    // traces give 75 and a single one 150.
    const bool far = std::abs(trace.MeanOffset()) > height / std::max<int>(std::ssize(traces), 2);
    // On a page where the sensor had come off, the mean is as far away as the zero line.
    return std::clamp(trace.Position() - (far ? trace.MeanOffset() : 0), 0,
                      oldInner.Y2 - oldInner.Y1);
}

void TSignalWindow::Insert(std::unique_ptr<TTrace> trace)
{
    // Relies on a list that is already sorted and lands behind equal positions: into 10, 20, 20,
    // 30 a new 20 goes just before the 30.
    const auto place = std::ranges::upper_bound(traces, trace->Position(), {}, &TTrace::Position);
    traces.insert(place, std::move(trace));
}

std::unique_ptr<TTrace> TSignalWindow::RemoveTrace(const TTrace* trace)
{
    const int index = IndexOf(trace);
    if (index < 0)
        return nullptr;
    std::unique_ptr<TTrace> removed = std::move(traces[index]);
    traces.erase(traces.begin() + index);
    return removed;
}

void TSignalWindow::FreeTraces()
{
    while (!traces.empty())
        FreeTrace(traces.front().get());
}

void TSignalWindow::FreeTraceMarks()
{
    for (const auto& trace : traces)
        trace->FreeMarks();
}

void TSignalWindow::HideMarkShares()
{
    for (const auto& trace : traces)
        trace->HideMarkShare();
}

void TSignalWindow::DrawAll()
{
    Paint(&TSignalWindow::RefreshTraces);
}

void TSignalWindow::Redraw()
{
    Paint(&TSignalWindow::DrawTraces);
}

void TSignalWindow::Paint(void (TSignalWindow::*drawTraces)())
{
    {
        // The guards inside the steps below find the shapes already gone and leave them so; this
        // outer one brings them back once, after the marks.
        const WindowDrawing drawing(*this, WindowDrawing::WholeScreen);
        const HiddenMarks marks(*this);
        DrawBackground();
        DrawFrame();
        DrawTitle();
        DrawTimeBar();
        (this->*drawTraces)();
        DrawTraceLabels();
        DrawSpectra();
        DrawOverlays();
    }
    // The guard restores a cursor only if it was shown before. SetBounds leaves it hidden, so the
    // active window has to show it here.
    if (Active)
        ShowCursor();
}

void TSignalWindow::Fill(const TRect& area, int color)
{
    const WindowDrawing drawing(*this, WindowDrawing::WholeScreen);
    Screen().SetFillColor(color);
    Screen().Bar(area.X1, area.Y1, area.X2, area.Y2);
}

void TSignalWindow::DrawBackground()
{
    Fill({X1, Y1, X2, Y2}, BackgroundColor);
}

void TSignalWindow::DrawInner()
{
    Fill(Inner, BackgroundColor);
}

void TSignalWindow::DrawFrame()
{
    const WindowDrawing drawing(*this, WindowDrawing::WholeScreen);
    Screen().SetColor(Colors().Frame);
    Screen().Rectangle(X1, Y1, X2, Y2 - 1);
}

void TSignalWindow::DrawTitleBar(const std::string& title, int column, int room)
{
    const WindowDrawing drawing(*this, WindowDrawing::WholeScreen);
    Fill({X1 + 1, Y1 + 1, X2 - 1, Inner.Y1 - 1}, Colors().TitleBar);
    Screen().SetColor(Colors().TitleText);
    Screen().OutTextXY(column, Y1 + 2, CutToWidth(title, room));
}

void TSignalWindow::DrawTimeBar()
{
    const WindowDrawing drawing(*this, WindowDrawing::WholeScreen);
    Fill({X1 + 1, Inner.Y2 + 1, X2 - 1, Y2 - 1}, Colors().TimeBar);

    graphics::Canvas& screen = Screen();
    const int row = Inner.Y2 + 3;
    const int timeWidth = DateTimeCells * CharCellWidth();
    // Turned from UTF-8 before the cut, because CutToWidth takes off single bytes and could
    // otherwise split a character.
    const std::string file =
        CutToWidth(dos::FromUtf8(FileNameWithExt(Name)), X2 - X1 - 2 * (timeWidth + 4));
    screen.SetColor(Colors().TimeText);
    screen.OutTextXY(X1 + (X2 - X1 - screen.TextWidth(file)) / 2, row, file);
    screen.OutTextXY(X1 + 2, row, DateTimeAt(StartSeconds).GetText());
    screen.OutTextXY(X2 - timeWidth - 1, row, DateTimeAt(EndSeconds).GetText());

    DrawHourTicks();
    DrawPeriodMarks();
}

void TSignalWindow::DrawHourTicks()
{
    const WindowDrawing drawing(*this, WindowDrawing::WholeScreen);
    Screen().SetColor(Colors().HourTick);
    const std::int64_t timeOfDay = TimeBase.Time.Seconds();
    // Hours count from the midnight before second 0 of the file. For a file begun at 22:30 and
    // shown from its start, 81000 / 3600 rounds up to 23, and the first tick is at 82800 - 81000 =
    // 1800 seconds. Hour 24 is the next midnight and gets the thick line.
    for (std::int64_t hour = std::llrint(std::ceil((timeOfDay + StartSeconds) / SecondsPerHour));
         hour * SecondsPerHour < timeOfDay + EndSeconds; ++hour) {
        const int x = Inner.X1 + ColumnOf(hour * SecondsPerHour - timeOfDay);
        Screen().SetLineStyle(graphics::LineStyle::Solid, hour % 24 == 0
                                                              ? graphics::Thickness::Thick
                                                              : graphics::Thickness::Normal);
        Screen().Line(x, Inner.Y2, x, Inner.Y2 - 5);
    }
}

void TSignalWindow::DrawPeriodMarks()
{
    const WindowDrawing drawing(*this, WindowDrawing::WholeScreen);
    Screen().SetColor(Colors().PeriodMark);
    for (const auto& [edge, foot] : {std::pair{DataLeft, X1 + 1}, {DataRight, X2 - 1}}) {
        Screen().MoveTo(X1 + edge, Inner.Y1);
        Screen().LineTo(X1 + edge, Inner.Y2 - 3);
        Screen().LineTo(foot, Inner.Y2);
    }
}

void TSignalWindow::DrawTrace(TTrace& trace)
{
    if (IndexOf(&trace) >= 0)
        trace.DrawData();
}

void TSignalWindow::DrawEachTrace(void (TTrace::*draw)())
{
    const WindowDrawing drawing(*this, WindowDrawing::InnerRectangle);
    for (const auto& trace : traces)
        (trace.get()->*draw)();
}

void TSignalWindow::DrawTraces()
{
    DrawEachTrace(&TTrace::DrawAll);
}

void TSignalWindow::RefreshTraces()
{
    DrawEachTrace(&TTrace::DrawData);
}

void TSignalWindow::DrawTraceLabels()
{
    DrawEachTrace(&TTrace::DrawLegend);
}

void TSignalWindow::SetSyncMarkers(int startPercent, int endPercent)
{
    EraseSyncMarkers();
    syncPercents = {startPercent, endPercent};
    DrawSyncMarkers();
}

void TSignalWindow::DrawSyncMarkers()
{
    // The colour is kept from the drawing to the erasing: Colors() changes with Active, and
    // another colour would not cancel the lines.
    if (!syncMarkersDrawn)
        syncColor = Colors().SyncMarker;
    syncMarkersDrawn = !syncMarkersDrawn;

    // WindowDrawing cannot serve here, as it erases and redraws the markers through this very
    // method.
    const HiddenMouse mouse;
    const ScopedSettings settings;
    const ScopedViewport viewport(ViewportInner());
    Screen().SetSettings({.Color = syncColor, .WriteMode = graphics::WriteMode::Xor});
    for (const int percent : syncPercents) {
        // The span cancels out in WidthOf: 25 percent of 600 columns is 150 whatever the period.
        // The period may thus change while the markers are drawn, but the margins and Inner may
        // not, or the second drawing would miss the first.
        const int x = DataLeft + WidthOf(Span() * percent / 100);
        Screen().Line(x, 0, x, Inner.Y2 - Inner.Y1);
    }
}

void TSignalWindow::EraseSyncMarkers()
{
    if (syncMarkersDrawn)
        DrawSyncMarkers();
}

void TSignalWindow::SetCursorMode(TCursorKind /*mode*/)
{
    SetCursor(ckNone, nullptr);
}

void TSignalWindow::SetCursor(TCursorKind mode, std::unique_ptr<TDragShape> shape)
{
    cursor = std::move(shape);
    cursorMode = cursor ? mode : ckNone;
    // Only the active window's cursor follows the mouse.
    if (!Active)
        HideCursor();
}

void TSignalWindow::HideCursor()
{
    if (cursor) {
        const ScopedViewport viewport(Screen().FullViewport());
        cursor->Hide();
    }
}

void TSignalWindow::ShowCursor()
{
    if (cursor) {
        const ScopedViewport viewport(Screen().FullViewport());
        cursor->Show();
    }
}

void TSignalWindow::HandleEvent(TInputEvent& event)
{
    const bool moved = event.What == evMouseMove;
    // Each move puts the readout off again. Idle wants the tick count to be above this value, so
    // the readout comes at the fourth tick after the last move.
    if (moved && ReadoutOn)
        ReadoutDue = GetBiosTicks() + ReadoutRestTicks;
    if (!cursor)
        return;
    if (event.What == evMouseDown || event.What == evMouseUp)
        ReadoutDue = AtOnce;
    // Moves outside the inner rectangle do not reach the cursor, but buttons do, so a release out
    // there is not lost.
    if (!moved || Inner.Contains({event.X, event.Y}))
        cursor->HandleEvent(event);
    Idle();
}

void TSignalWindow::Idle()
{
    if (!Active || !ReadoutOn || GetBiosTicks() <= ReadoutDue || !MouseInInner())
        return;
    DrawReadout();
    ReadoutDue = Never;
}

bool TSignalWindow::MouseInInner() const
{
    return Inner.Contains({GetMouseX(), GetMouseY()});
}

void TSignalWindow::DrawReadout()
{
    DrawReadoutLine(0, TimeReadout(DateTimeAt(TimeAt(GetMouseX() - Inner.X1)), LengthSeconds));
}

void TSignalWindow::DrawReadoutLine(int line, const std::string& text)
{
    const WindowDrawing drawing(*this, WindowDrawing::InnerRectangle);
    const int top = line * (CharCellHeight() + 2);
    Screen().SetFillColor(BackgroundColor);
    Screen().Bar(0, top, Screen().TextWidth(text) + 1, top + CharCellHeight() + 1);
    Screen().SetColor(ActiveColors.HourTick);
    Screen().OutTextXY(1, top + 1, text);
}

bool TSignalWindow::Load(dos::TextReader& file)
{
    const bool sameFile = EqualIgnoringCase(file.ReadLine(), Name);

    // Windows for which there was no room lie below the screen.
    const auto readX = [&] { return ReadFraction(file, GetMaxX(), 0, 2); };
    const auto readY = [&] { return ReadFraction(file, GetMaxY(), 0, 10); };
    // Braces evaluate the reads from left to right, which gives X1, Y1, X2, Y2 as Store wrote
    // them; the arguments of an ordinary call would have no fixed order.
    const TRect bounds{readX(), readY(), readX(), readY()};
    const int left = readX(), right = readX();
    // Before 0 when the window followed a file that starts earlier.
    const Extended start = ReadRealIn(file, -LatestSecond, LatestSecond);
    const Extended end = ReadRealIn(file, start, LatestSecond);
    file.SkipLine();
    if (bounds.Empty() || left > right)
        file.Fail();
    if (!file.Ok())
        return false;

    // Everything is read before anything is changed, so lines that cannot be used leave the window
    // as it was. The margins come after SetBounds, which would otherwise rescale them.
    SetBounds(bounds.X1, bounds.Y1, bounds.X2, bounds.Y2, false);
    FitMargins(left, right);
    if (sameFile) {
        StartSeconds = start;
        // Store writes whole seconds, so a period from 10.2 to 10.4 is read as 10 to 10. It
        // becomes 10 to 11, because WidthOf divides by the span.
        EndSeconds = std::max(end, start + 1);
    }
    return true;
}

int TSignalWindow::LoadTraceCount(dos::TextReader& file)
{
    const int count = file.ReadInteger(0, std::numeric_limits<std::int16_t>::max());
    file.SkipLine();
    return count;
}

void TSignalWindow::Store(dos::TextWriter& file) const
{
    const auto x = [](int column) { return FractionText(column, GetMaxX()); };
    const auto y = [](int row) { return FractionText(row, GetMaxY()); };
    file.WriteLine(UpperCase(Name));
    file.WriteLine(x(X1) + " " + y(Y1) + " " + x(X2) + " " + y(Y2) + " " + x(DataLeft) + " " +
                   x(DataRight));
    file.WriteLine(FormatFixed(StartSeconds, 0, 0) + " " + FormatFixed(EndSeconds, 0, 0));
    // Counts by the same test as the loop below, since the number must match the traces that
    // follow it.
    file.WriteLine(LongToStr(std::ranges::count_if(traces, &TTrace::HasSource)));
    for (const auto& trace : traces) {
        if (trace->HasSource())
            trace->Store(file);
    }
}

} // namespace somniva
