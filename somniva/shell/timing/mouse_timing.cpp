/*
 * Lets the user drag a marker across a rectangle whose width stands for time, and makes the marked
 * stretch the new page. MouseTiming picks the rectangle, PlaceSpan turns the present page into
 * columns and runs the dragging, and the result goes back through the same scale to
 * SetDisplayedPeriod. Times on a scale are in the active window's file, so there must be an active
 * window before one is built.
 */
#include "somniva/shell/timing/mouse_timing.h"

#include "somniva/shell/layout/screen_layout.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/shell/timing/displayed_period.h"
#include "somniva/toolkit/creators.h"

#include <algorithm>

namespace somniva {
namespace {

// A rectangle of the screen whose width stands for a period of the active window's file.
struct TTimeScale {
    TRect Area;
    Extended Start, Duration;

    int Columns() const { return Area.X2 - Area.X1; }
    // Gives a column of the screen, whereas SecondsOf takes a number of columns. With an area from
    // 100 to 600 and 28800 seconds from 0, time 14400 is column 350, and 250 columns are 14400
    // seconds again.
    int ColumnOf(Extended time) const
    {
        return Area.X1 + Round((time - Start) / Duration * Columns());
    }
    Extended SecondsOf(int columns) const { return columns * Duration / Columns(); }
};

TTimeScale ScaleOf(const TSignalWindow& window)
{
    const TRect& inner = window.Inner;
    return {{inner.X1 + window.DataLeft, inner.Y1, inner.X1 + window.DataRight, inner.Y2},
            ActiveWindow->TimeFrom(window, window.StartSeconds),
            window.Span()};
}

// The duration is at least one second, because ColumnOf divides by it.
TTimeScale ScaleOfRecording()
{
    return {ScreenTimeBar(), ActiveWindow->TimeOf(Recording.StartTime),
            std::max<Extended>(Recording.Duration, 1)};
}

void DrawHourTicks(const TTimeScale& bar)
{
    constexpr int Hour = 3600;
    const HiddenMouse hidden;
    const ScopedSettings settings;
    Screen().SetColor(graphics::White);

    const std::int64_t start = Recording.StartTime.Time.Seconds();
    // The start is rounded up to the full hour: 22:10 is 79800 and gives 82800, or 23:00. The
    // count runs on past midnight, so 86400 is the first thick tick.
    for (auto tick = (start + Hour - 1) / Hour * Hour; tick < start + bar.Duration; tick += Hour) {
        const bool midnight = tick % SecondsPerDay == 0;
        const int column = bar.ColumnOf(bar.Start + tick - start);
        Screen().SetLineStyle(graphics::LineStyle::Solid,
                              midnight ? graphics::Thickness::Thick : graphics::Thickness::Normal);
        Screen().Line(column, bar.Area.Y2 - 2, column, bar.Area.Y2);
    }
}

std::optional<TPlacement> PlaceSpan(const TTimeScale& scale, Extended start, Extended duration)
{
    const TCellGrid at{.Leading = 2};
    const auto help = NewCentredDialog(at(41, 9), " Information ");
    help->Add(NewStaticText(at(2, 2), "Move the marker in the timebar using"));
    help->Add(NewStaticText(at(2, 3), "the mouse. Select displayed period"));
    help->Add(NewStaticText(at(2, 4), "by holding down the left mouse button"));
    help->Add(NewStaticText(at(2, 6), "<ENTER> = ready        <Esc> = Cancel"));
    help->Show();

    const HiddenMouse hidden;
    const int left = scale.ColumnOf(start);
    // The end column belongs to the marker too, hence the one added.
    const int width = scale.ColumnOf(start + duration) - left + 1;
    TDragSpan span(scale.Area);
    return PlaceWithMouse(span, {left, scale.Area.Y2}, {width, scale.Area.Y2 - scale.Area.Y1});
}

} // namespace

void MouseTiming()
{
    if (!ActiveWindow)
        return;
    // The next window in the list is the one below, so the last window has none and uses the time
    // bar.
    const int below = WindowList.IndexOf(ActiveWindow) + 1;
    const bool lowest = below == WindowList.Count();
    const TTimeScale scale = lowest ? ScaleOfRecording() : ScaleOf(WindowList[below]);
    if (lowest)
        DrawHourTicks(scale);

    // The marker must lie inside the scale. On a scale from 0 to 300, a page of 60 seconds at 280
    // is shown at 240, and a page longer than the scale is cut to it.
    const Extended duration = std::min(ActiveWindow->Span(), scale.Duration);
    const Extended start = std::min(std::max(ActiveWindow->StartSeconds, scale.Start),
                                    scale.Start + scale.Duration - duration);
    // A marker that was only moved keeps the exact duration; working it out from columns would
    // change the page length by rounding.
    if (const auto span = PlaceSpan(scale, start, duration))
        SetDisplayedPeriod(scale.Start + scale.SecondsOf(span->X - scale.Area.X1),
                           span->Stretched ? scale.SecondsOf(span->W) : duration);
    // Also done after a cancel, since hour ticks may have been drawn in the bar.
    DrawScreenTimeBar();
}

} // namespace somniva
