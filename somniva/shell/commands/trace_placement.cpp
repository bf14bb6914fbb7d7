/*
 * Lets the user shift a trace and change its amplitude while watching the result, until Enter or
 * Esc. PlaceTraceWithMouse remembers the old state and runs TTracePlacement, whose loop turns
 * mouse and key events into new positions and scales. These go through Change, which erases the
 * trace, alters it and draws it again. The damage this does to the rest of the window is repaired
 * once the input has rested for a while. Esc is undone by PlaceTraceWithMouse, not by the loop.
 */
#include "somniva/shell/commands/trace_placement.h"

#include "platform/pc/machine.h"
#include "somniva/shell/commands/placement_help.h"
#include "somniva/shell/commands/redrawing.h"

namespace somniva {
namespace {

// While the button is held the pointer is kept on this row, so that it never meets an edge.
constexpr int AmplitudeRow = 100;
// BIOS ticks come about 18.2 times a second, so the window is repaired after roughly half a
// second, and a key counts as held within about a sixth of a second.
constexpr std::uint32_t RestTicks = 9, HeldKeyTicks = 3;
constexpr int HeldKeyStep = 10;

class TTracePlacement {
public:
    explicit TTracePlacement(TTrace& placed) : trace(placed), window(placed.Owner())
    {
        // The range is taken from the draw buffer, so a trace that has none yet is drawn first. If
        // there is still none, the range keeps its initial value.
        if (!trace.DrawBuffer())
            trace.DrawData();
        if (const TDrawBuffer* drawn = trace.DrawBuffer())
            range = DrawBufferMinMax(*drawn);
    }

    bool Run()
    {
        const auto help = ShowHelpPanel(
            window, "Use mouse to change offset, use left mouse button to change amplitude.");
        PointAt(trace.Position());
        for (;;) {
            const TInputEvent event = AwaitEvent();
            if (event.IsKey(kbEnter) || event.IsKey(kbEsc))
                return event.IsKey(kbEnter);
            if (event.What == evKeyDown)
                HandleKey(event.KeyCode);
            else
                HandleMouse(event);
        }
    }

private:
    TInputEvent AwaitEvent()
    {
        while (!EventPending()) {
            // Tested again whenever WaitForEvent returns. RepairWindow clears lastChange, so one
            // rest brings one repair.
            if (lastChange && !ChangedWithin(RestTicks))
                RepairWindow();
            WaitForEvent();
        }
        return GetEventQueued();
    }

    // Erasing the trace has left gaps in whatever it crossed.
    void RepairWindow()
    {
        // The inner area goes first, because the traces, labels and overlays are painted on top of
        // it.
        window.DrawInner();
        window.DrawTraces();
        window.DrawTraceLabels();
        window.DrawOverlays();
        lastChange.reset();
    }

    void HandleMouse(const TInputEvent& event)
    {
        if (!sizing && event.IsPress(mbLeftButton)) {
            sizing = true;
            SetMousePosition(window.DataLeft, AmplitudeRow);
        } else if (sizing && event.What == evMouseUp && !(event.Buttons & mbLeftButton)) {
            // Back from the amplitude row to the signal; otherwise the next plain move would make
            // the trace jump to where the pointer was parked.
            sizing = false;
            PointAt(MeanRow());
        } else if (sizing && event.What == evMouseMove) {
            // Just the distance from the parking row counts, and the pointer is put back after
            // each move, so a drag can go on without end. A pointer at row 93 gives -7, which
            // makes the trace higher.
            StepTraceScale(event.Y - AmplitudeRow);
            SetMousePosition(window.DataLeft, AmplitudeRow);
        } else if (event.What == evMouseMove) {
            const int row = std::clamp(event.Y - window.Inner.Y1, 0, LowestRow());
            PointAt(row);
            // The inverse of MeanRow: with a mean offset of 15 and the pointer on row 60 the
            // position becomes 75, and the mean lies on row 60.
            MoveTraceTo(row + trace.MeanOffset());
        }
    }

    void HandleKey(input::KeyWord key)
    {
        // A key that follows the last change within HeldKeyTicks is taken as held and moves ten
        // pixels instead of one.
        const int step = ChangedWithin(HeldKeyTicks) ? HeldKeyStep : 1;
        if (key == kbUp && MeanRow() > 0)
            MoveTraceTo(trace.Position() - step);
        else if (key == kbDown && MeanRow() < LowestRow())
            MoveTraceTo(trace.Position() + step);
        else if (key == kbGrayPlus || key == kbGrayMinus)
            StepTraceScale(key == kbGrayPlus ? -step : step);
    }

    void MoveTraceTo(int position)
    {
        if (position == trace.Position())
            return;
        Change([&] { trace.SetPosition(position); });
        if (!sizing)
            PointAt(MeanRow());
    }

    // The drawn height shrinks by about that many pixels.
    void StepTraceScale(int pixels)
    {
        // At least 1, so that a flat signal does not divide by zero. A range of -100 to 100 makes
        // 200 units, and a step of 5 pixels then passes -5 / 200 = -0.025 to ChangeScale.
        const int units = std::max(range.Max - range.Min, 1);
        if (pixels != 0)
            Change([&] { trace.ChangeScale(static_cast<float>(-pixels) / units); });
    }

    void Change(const std::function<void()>& change)
    {
        // Must come before the change, while the trace still has the position and scale with which
        // it was drawn.
        trace.Erase();
        change();
        trace.DrawAll();
        lastChange = GetBiosTicks();
    }

    bool ChangedWithin(std::uint32_t ticks) const
    {
        return lastChange && pc::TicksBetween(*lastChange, GetBiosTicks()) < ticks;
    }

    // It is the mean that follows the mouse: the zero line can lie far from the signal.
    int MeanRow() const { return trace.Position() - trace.MeanOffset(); }
    int LowestRow() const { return window.Inner.Y2 - window.Inner.Y1; }
    void PointAt(int row) const
    {
        SetMousePosition(window.DataLeft, std::clamp(window.Inner.Y1 + row, 0, GetMaxY()));
    }

    TTrace& trace;
    TSignalWindow& window;
    TRawRange range;
    bool sizing = false;
    std::optional<std::uint32_t> lastChange; // until the window has been repaired
};

} // namespace

bool PlaceTraceWithMouse(TTrace& trace)
{
    const Placing placing(trace.Owner());
    const HiddenMouse hidden;
    const TPoint pointer{GetMouseX(), GetMouseY()};
    const float scale = trace.Scale;
    const int position = trace.Position();

    const bool accepted = TTracePlacement(trace).Run();
    if (!accepted) {
        trace.Scale = scale;
        trace.SetPosition(position);
    }
    // Needed after Esc as well: the screen still shows the last trial, and perhaps gaps not yet
    // repaired.
    ShowChange(trace.Owner());
    SetMousePosition(pointer.X, pointer.Y);
    return accepted;
}

void SignalBaseSize()
{
    if (TTrace* trace = ActiveTrace())
        PlaceTraceWithMouse(*trace);
}

} // namespace somniva
