#include "somniva/toolkit/drag_shape.h"

#include "somniva/support/console/text_screen.h"
#include "somniva/toolkit/painter.h"

#include <algorithm>

namespace somniva {

namespace {

// A shape can be larger than its limit, so that the bounds cross; the upper one then holds.
int Within(int value, int lowest, int highest)
{
    return std::min(std::max(value, lowest), highest);
}

void DrawOutline(graphics::Canvas& canvas, const TDragShapeState& s)
{
    const int right = s.X + s.W, top = s.Y - s.H;
    if (s.Shape == skDashedRectangle || s.Shape == skDashedLinePair)
        canvas.SetLineStyle(graphics::LineStyle::Dashed);

    switch (s.Shape) {
    case skRectangle:
    case skDashedRectangle: canvas.Rectangle(s.X, s.Y, right, top); break;
    case skVertLine: canvas.Line(s.X, s.Y, s.X, top); break;
    case skHorzLine: canvas.Line(s.X, s.Y, right, s.Y); break;
    case skNothing: break;
    case skLinePair:
    case skDashedLinePair:
        canvas.Line(s.X, s.Y, s.X, top);
        if (s.W != 0) // the second line would erase the first
            canvas.Line(right, s.Y, right, top);
        break;
    case skCrossHair:
        canvas.Line(s.X, s.Y - CharCellHeight(), s.X, s.Y + CharCellHeight());
        canvas.Line(s.X - CharCellWidth(), s.Y, s.X + CharCellWidth(), s.Y);
        break;
    }
}

} // namespace

TDragShape::TDragShape(const TRect& limit, TShapeKind restKind, TShapeKind dragKind)
    : RestKind(restKind), DragKind(dragKind), Limit(limit), state{.Shape = restKind}
{
}

TDragShape::~TDragShape()
{
    Hide();
}

void TDragShape::Draw() const
{
    const TPainter wholeScreen;
    if (GetMouseCursorLevel() >= 0)
        Bell(); // shown more often than hidden: the cursor will leave traces of the shape
    Screen().SetColor(Color);
    Screen().SetWriteMode(graphics::WriteMode::Xor);
    DrawOutline(Screen(), state);
}

void TDragShape::Show()
{
    if (!state.Shown)
        Draw();
    state.Shown = true;
}

void TDragShape::Hide()
{
    if (state.Shown)
        Draw();
    state.Shown = false;
}

void TDragShape::MoveTo(int x, int y)
{
    SetState({.Shape = state.Shape, .X = x, .Y = y, .W = state.W, .H = state.H});
}

// Whatever the new state says of itself, it is not on the screen yet.
void TDragShape::SetState(const TDragShapeState& newState)
{
    Hide();
    state = newState;
    state.Shown = false;
    Show();
}

void TDragShape::SetShape(TShapeKind kind)
{
    const bool shown = state.Shown;
    Hide();
    state.Shape = kind;
    if (shown)
        Show();
}

void TDragShape::Resize(int w, int h)
{
    const bool shown = state.Shown;
    Hide();
    state.W = w;
    state.H = h;
    if (shown)
        Show();
}

void TDragShape::SetDragging(bool on)
{
    SetShape(on ? DragKind : RestKind);
    dragging = on;
}

void TDragShape::HandleEvent(TInputEvent& event)
{
    if (!state.Shown)
        return;
    if (event.What == evMouseMove) {
        TPoint p{event.X, event.Y};
        Constrain(p);
        if (dragging)
            Resize(p.X - state.X, state.Y - p.Y);
        else
            MoveTo(p.X, p.Y);
        event.What = evNothing;
    } else if (Buttons && event.IsPress(mbLeftButton)) {
        Press(event);
    } else if (Buttons && event.What == evMouseUp && !(event.Buttons & mbLeftButton)) {
        Release(event);
    }
}

TInputEvent TDragShape::WaitEvent()
{
    TInputEvent event;
    while (event.What == evNothing) {
        event = NextEvent();
        HandleEvent(event);
    }
    return event;
}

void TDragShape::Press(TInputEvent& event)
{
    SetDragging(true);
    SetMousePosition(state.X + state.W, state.Y - state.H);
    event.What = evNothing;
}

void TDragShape::Release(TInputEvent& event)
{
    SetDragging(false);
    SetMousePosition(state.X, state.Y);
    event.What = evNothing;
}

TDragCrossHair::TDragCrossHair(const TRect& limit) : TDragShape(limit, skCrossHair, skRectangle) {}

void TDragCrossHair::Constrain(TPoint& p) const
{
    p = {Within(p.X, Limit.X1, Limit.X2), Within(p.Y, Limit.Y1, Limit.Y2)};
    if (Dragging())
        p = {std::max(p.X, GetState().X), std::min(p.Y, GetState().Y)};
    SetMousePosition(p.X, p.Y);
}

void TDragCrossHair::Press(TInputEvent& event)
{
    Resize(1, 1);
    TDragShape::Press(event);
}

TDragBox::TDragBox(const TRect& limit) : TDragShape(limit, skRectangle, skDashedRectangle) {}

void TDragBox::Constrain(TPoint& p) const
{
    const TDragShapeState& s = GetState();
    if (Dragging())
        p = {std::max(std::min(p.X, Limit.X2), s.X), Within(p.Y, Limit.Y1, s.Y)};
    else
        p = {Within(p.X, Limit.X1, GetMaxX() - s.W), Within(p.Y, Limit.Y1 + s.H, Limit.Y2)};
    SetMousePosition(p.X, p.Y);
}

void TDragBox::Release(TInputEvent& event)
{
    if (Dragging())
        TDragShape::Release(event);
}

void TDragSpan::Constrain(TPoint& p) const
{
    const TDragShapeState& s = GetState();
    if (Dragging())
        p = {Within(p.X, s.X, Limit.X2), s.Y - s.H};
    else
        p = {Within(p.X, Limit.X1, std::max(Limit.X2 - s.W, Limit.X1)), s.Y};
    SetMousePosition(p.X, p.Y);
}

void TDragVertBox::Constrain(TPoint& p) const
{
    const TDragShapeState& s = GetState();
    if (Dragging())
        p = {Limit.X2, Within(p.Y, Limit.Y1, std::min(s.Y, Limit.Y2))};
    else
        p = {Limit.X1, Within(p.Y, Limit.Y1 + s.H, Limit.Y2)};
    SetMousePosition(p.X, p.Y);
}

TDragVertLine::TDragVertLine(const TRect& limit) : TDragShape(limit, skVertLine, skVertLine)
{
    Buttons = false;
    Resize(0, limit.Y2 - limit.Y1);
}

void TDragVertLine::Constrain(TPoint& p) const
{
    p.X = Within(p.X, Limit.X1, Limit.X2);
    SetMousePosition(p.X, p.Y);
    p.Y = Limit.Y2;
}

TDragLinePair::TDragLinePair(const TRect& limit) : TDragShape(limit, skLinePair, skDashedLinePair)
{
    Resize(0, limit.Y2 - limit.Y1);
}

void TDragLinePair::Constrain(TPoint& p) const
{
    p.X = Within(p.X, Limit.X1, Limit.X2);
    SetMousePosition(p.X, p.Y);
    p.Y = Dragging() ? Limit.Y1 : Limit.Y2;
}

void TDragLinePair::Press(TInputEvent& event)
{
    if (!Dragging())
        widthAtPress = GetState().W;
    SetDragging(true);
    SetMousePosition(GetState().X + GetState().W, event.Y);
    event.What = evNothing;
}

void TDragLinePair::Release(TInputEvent& event)
{
    if (Dragging()) {
        SetDragging(false);
        SetMousePosition(GetState().X, event.Y);
        Resize(widthAtPress, GetState().H);
    }
    event.What = evNothing;
}

std::optional<TPlacement> PlaceWithMouse(TDragShape& shape, TPoint anchor, TPoint size)
{
    shape.SetState(
        {.Shape = shape.RestKind, .X = anchor.X, .Y = anchor.Y, .W = size.X, .H = size.Y});
    SetMousePosition(anchor.X, anchor.Y);

    bool stretched = false;
    TInputEvent event;
    while (!event.IsKey(kbEnter) && !event.IsKey(kbEsc)) {
        event = NextEvent();
        shape.HandleEvent(event);
        stretched = stretched || shape.Dragging();
    }
    shape.Hide();

    if (event.IsKey(kbEsc))
        return std::nullopt;
    const TDragShapeState& s = shape.GetState();
    return TPlacement{s.X, s.Y, s.W, s.H, stretched};
}

} // namespace somniva
