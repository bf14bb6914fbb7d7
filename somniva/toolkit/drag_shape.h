// Outlines that follow the mouse and are resized while its left button is held. They are drawn in
// XOR mode, in screen coordinates: hide a shape before drawing anything else where it is.
#pragma once

#include "somniva/support/input/events.h"
#include "somniva/toolkit/layout.h"

#include <cstdint>
#include <optional>

namespace somniva {

enum TShapeKind : std::uint8_t {
    skRectangle = 1,
    skDashedRectangle,
    skVertLine,
    skHorzLine,
    skNothing,
    skLinePair,
    skDashedLinePair,
    skCrossHair,
};

// The anchor (X, Y) is the lower left corner: a shape extends to the right and upwards.
struct TDragShapeState {
    bool Shown = false;
    TShapeKind Shape = skNothing;
    int X = 0, Y = 0, W = 0, H = 0;
};

class TDragShape {
public:
    TDragShape(const TDragShape&) = delete;
    TDragShape& operator=(const TDragShape&) = delete;
    // Hides the shape.
    virtual ~TDragShape();

    void Show();
    void Hide();
    // MoveTo and SetState leave the shape shown; SetShape leaves it as it was.
    void MoveTo(int x, int y);
    void SetState(const TDragShapeState& newState);
    void SetShape(TShapeKind kind);
    const TDragShapeState& GetState() const { return state; }
    bool Dragging() const { return dragging; }

    // Consumes the mouse events that a shown shape uses.
    void HandleEvent(TInputEvent& event);
    // Feeds the shape from the event queue and answers the first event that it does not use.
    TInputEvent WaitEvent();

    int Color = 15;
    TShapeKind RestKind, DragKind;
    bool Buttons = true; // whether the left button resizes the shape

protected:
    TDragShape(const TRect& limit, TShapeKind restKind, TShapeKind dragKind);

    // Brings a mouse position into the allowed area and moves the mouse there.
    virtual void Constrain(TPoint& p) const = 0;
    virtual void Press(TInputEvent& event);
    virtual void Release(TInputEvent& event);

    void SetDragging(bool on);
    void Resize(int w, int h);

    const TRect Limit;

private:
    void Draw() const;

    TDragShapeState state;
    bool dragging = false;
};

// A cross-hair from which a rectangle is pulled up and to the right.
class TDragCrossHair : public TDragShape {
public:
    explicit TDragCrossHair(const TRect& limit);

protected:
    void Constrain(TPoint& p) const override;
    void Press(TInputEvent& event) override;
};

// A rectangle that is moved and sized freely. At rest it may pass the limit's right edge.
class TDragBox : public TDragShape {
public:
    explicit TDragBox(const TRect& limit);

protected:
    void Constrain(TPoint& p) const override;
    void Release(TInputEvent& event) override;
};

// A box that is moved and sized along x only.
class TDragSpan : public TDragBox {
public:
    using TDragBox::TDragBox;

protected:
    void Constrain(TPoint& p) const override;
};

// A box as wide as the limit that is moved and sized along y only.
class TDragVertBox : public TDragBox {
public:
    using TDragBox::TDragBox;

protected:
    void Constrain(TPoint& p) const override;
};

// A vertical line as high as the limit. It leaves the buttons to its owner.
class TDragVertLine : public TDragShape {
public:
    explicit TDragVertLine(const TRect& limit);

protected:
    void Constrain(TPoint& p) const override;
};

// Two vertical lines as high as the limit. The second is dragged to either side and springs back on
// release, so read the width before handing the release on.
class TDragLinePair : public TDragShape {
public:
    explicit TDragLinePair(const TRect& limit);

protected:
    void Constrain(TPoint& p) const override;
    void Press(TInputEvent& event) override;
    void Release(TInputEvent& event) override;

private:
    int widthAtPress = -1;
};

struct TPlacement {
    int X, Y, W, H;
    bool Stretched; // the user held the button, and did not just move the shape
};

// Shows the shape, puts the mouse on its anchor and lets the user move and size it until Enter, or
// until Esc, which answers nothing. The shape is hidden afterwards.
std::optional<TPlacement> PlaceWithMouse(TDragShape& shape, TPoint anchor, TPoint size);

} // namespace somniva
