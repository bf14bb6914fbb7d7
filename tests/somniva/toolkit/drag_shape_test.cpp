/*
 * Plays scripted mouse and key input to the drag shapes and checks where they end up and what they
 * leave on the screen. The script is queued first and runs while PlaceWithMouse or WaitEvent waits
 * for input, so a check in the middle of a drag has to be a Then step. TearDown compares the
 * screen after a test's local shapes are destroyed, so their drawing must be gone by then.
 */
#include "somniva/toolkit/drag_shape.h"
#include "tests/somniva/toolkit/toolkit_test.h"

#include <array>

namespace somniva {
namespace {

using DragShape = ToolkitTest;
using TGeometry = std::array<int, 4>; // X, Y, W, H

constexpr TRect Limit{100, 100, 400, 300};

template <class Shape>
std::unique_ptr<TDragShape> Make()
{
    return std::make_unique<Shape>(Limit);
}

TEST_F(DragShape, EachKindStaysWithinItsLimit)
{
    enum Action { Move, Stretch };
    const struct {
        std::unique_ptr<TDragShape> (*make)();
        Action action;
        TPoint to;
        // X and Y are the bottom left anchor and H counts upwards. The third row reaches 200 + 200
        // = 400 and 250 - 150 = 100, the right and top edges of Limit.
        TGeometry result;
    } cases[] = {
        {Make<TDragBox>, Move, {630, 5}, {589, 140, 50, 40}},
        {Make<TDragBox>, Move, {5, 470}, {100, 300, 50, 40}},
        {Make<TDragBox>, Stretch, {630, 5}, {200, 250, 200, 150}},
        {Make<TDragBox>, Stretch, {5, 470}, {200, 250, 0, 0}},
        {Make<TDragSpan>, Move, {630, 5}, {350, 250, 50, 40}},
        {Make<TDragSpan>, Stretch, {630, 5}, {200, 250, 200, 40}},
        {Make<TDragVertBox>, Move, {300, 5}, {100, 140, 50, 40}},
        {Make<TDragVertBox>, Stretch, {300, 120}, {200, 250, 200, 130}},
        {Make<TDragCrossHair>, Move, {630, 5}, {400, 100, 50, 40}},
        {Make<TDragCrossHair>, Stretch, {150, 200}, {200, 250, 0, 50}},
        {Make<TDragVertLine>, Stretch, {630, 5}, {400, 300, 50, 40}},
        {Make<TDragLinePair>, Move, {5, 5}, {100, 300, 50, 40}},
        {Make<TDragLinePair>, Stretch, {5, 5}, {200, 250, -100, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        if (c.action == Stretch)
            screen.ButtonDown();
        screen.MoveTo(c.to.X, c.to.Y).Then([&] { EXPECT_FALSE(ScreenIsUntouched()); });
        screen.Press(kbEnter);
        const auto shape = c.make();
        const auto placed = PlaceWithMouse(*shape, {200, 250}, {50, 40});
        ASSERT_TRUE(placed);
        EXPECT_EQ((TGeometry{placed->X, placed->Y, placed->W, placed->H}), c.result);
        // The TDragVertLine row holds the button too, yet X changes and W and H stay 50 and 40, so
        // a shape without Buttons must not report a stretch.
        EXPECT_EQ(placed->Stretched, c.action == Stretch && shape->Buttons);
        EXPECT_TRUE(ScreenIsUntouched());

        // The button has to come up first, or the second placement would begin with it held.
        screen.ButtonUp().Press(kbEsc);
        EXPECT_FALSE(PlaceWithMouse(*shape, {200, 250}, {50, 40}));
    }
}

TEST_F(DragShape, TheMouseJumpsBetweenAnchorAndCorner)
{
    const auto expectMouseAt = [&](TPoint p) {
        // Copies p, which is gone by the time the script runs.
        screen.Then([=] { EXPECT_EQ((TPoint{GetMouseX(), GetMouseY()}), p); });
    };
    expectMouseAt({200, 250});
    screen.ButtonDown();
    // The corner is 200 + 50 across and 250 - 40 up.
    expectMouseAt({250, 210});
    screen.MoveTo(630, 150);
    expectMouseAt({400, 150});
    screen.ButtonUp();
    expectMouseAt({200, 250});
    screen.Press(kbEsc);
    TDragBox box(Limit);
    PlaceWithMouse(box, {200, 250}, {50, 40});
}

TEST_F(DragShape, LinePairSpringsBackAndIgnoresAReleaseWithoutAPress)
{
    TDragLinePair pair(Limit);
    pair.SetState({.Shape = skLinePair, .X = 200, .Y = 300, .W = 30, .H = 200});
    screen.Click(200, 200, mbRightButton).Press(kbF1);
    EXPECT_TRUE(pair.WaitEvent().IsPress(mbRightButton));
    EXPECT_TRUE(pair.WaitEvent().IsKey(kbF1));
    EXPECT_EQ(pair.GetState().W, 30);

    // The width follows the pointer, 350 - 200 = 150, until the release brings back 30.
    screen.ButtonDown().MoveTo(350, 200).Then([&] { EXPECT_EQ(pair.GetState().W, 150); });
    screen.ButtonUp().Press(kbF1);
    pair.WaitEvent();
    EXPECT_EQ(pair.GetState().W, 30);
}

TEST_F(DragShape, ShowingTwiceOrResettingTheStateLeavesNoTraces)
{
    TDragVertLine line(Limit);
    line.MoveTo(200, 300);
    const graphics::Image shown = screen.Pixels();
    // The line is drawn by exclusive or: the pattern has colour 3 here, which becomes 12. Drawing
    // it a second time would erase it, so a repeated Show or Hide must draw nothing.
    EXPECT_EQ(shown.At(200, 100), pattern.At(200, 100) ^ 15);

    line.Show();
    line.SetState(TDragShapeState(line.GetState()));
    EXPECT_TRUE(screen.Pixels() == shown);
    line.Hide();
    line.Hide();
}

} // namespace
} // namespace somniva
