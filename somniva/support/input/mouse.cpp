/*
 * Talks to the mouse driver and draws a cursor of its own in graphics mode. While that cursor is
 * enabled, the driver calls SoftCursorHandler, which moves the picture and passes the call on to
 * the input layer's handler. The shared cursor state holds the position, the shape, the nesting
 * level and the pixels underneath. Each redraw puts those pixels back before saving new ones. With
 * the soft cursor off, showing and hiding go to the input layer instead.
 */
#include "somniva/support/input/mouse.h"

#include "platform/graphics/guards.h"
#include "platform/input/event_reader.h"
#include "platform/pc/mouse_driver.h"
#include "somniva/support/real_mode.h"

#include <optional>

namespace somniva {

bool MousePresent = false;
int MouseButtonCount = 0;

namespace {

using graphics::Screen;

// The highest level at which nothing is drawn; deeper hiding counts further down from here.
constexpr int Hidden = -1;

struct TBackground {
    graphics::Point Corner;
    graphics::Image Pixels;
};

struct TSoftCursor {
    bool On = false;
    int Level = Hidden;
    graphics::Point Position;
    TCursorShape Shape = ArrowCursorShape;
    std::optional<TBackground> Background; // while the cursor is on the screen
    pc::FarPtr Handler;
} cursor;

TDosRegisters CallDriver(TDosRegisters registers)
{
    RealModeInterrupt(pc::MouseServices, registers);
    return registers;
}

void InstallHandler(pc::FarPtr handler)
{
    CallDriver({.AX = pc::mouse::SetHandler,
                .CX = pc::mouse::AllEvents,
                .DX = handler.Offset,
                .ES = handler.Segment});
}

void RestoreBackground()
{
    if (!cursor.Background)
        return;
    // Cursor coordinates are those of the whole screen, so the caller's viewport is set aside. The
    // saved corner is used because Position may already hold the new place.
    const graphics::ScopedViewport whole(Screen().FullViewport());
    const auto& [corner, pixels] = *cursor.Background;
    Screen().PutImage(corner.X, corner.Y, pixels);
    cursor.Background.reset();
}

void DrawCursor()
{
    const graphics::ScopedViewport whole(Screen().FullViewport());
    const auto [x, y] = cursor.Position;
    // The pixels must be saved before the first one is drawn, and with no cursor on the screen, or
    // the cursor would become part of its own background.
    cursor.Background = {{x, y}, Screen().GetImage(x, y, x + CursorSize - 1, y + CursorSize - 1)};
    for (int row = 0; row < CursorSize; ++row) {
        for (int column = 0; column < CursorSize; ++column) {
            // The highest bit is the leftmost column, so column 3 tests 0x1000. A set OrMask bit
            // gives white; otherwise a clear AndMask bit gives black, and a set one leaves the
            // screen showing through.
            const int bit = 0x8000 >> column;
            if (cursor.Shape.OrMask[row] & bit)
                Screen().PutPixel(x + column, y + row, graphics::White);
            else if (!(cursor.Shape.AndMask[row] & bit))
                Screen().PutPixel(x + column, y + row, graphics::Black);
        }
    }
}

void Redraw()
{
    RestoreBackground();
    if (cursor.Level > Hidden)
        DrawCursor();
}

void MoveCursor(graphics::Point position)
{
    if (position == cursor.Position)
        return;
    // Stored even while the cursor is hidden, so that it reappears in the right place.
    cursor.Position = position;
    Redraw();
}

// The driver calls it only while events are being read, never in the middle of a drawing call.
void SoftCursorHandler(TDosRegisters& registers)
{
    MoveCursor({registers.CX, registers.DX});
    pc::TheMachine().Call(input::MouseHandler(), registers);
}

} // namespace

void InitMouse()
{
    // Starts from a fresh state that keeps only the address of the handler, which is registered
    // here and installed later by EnableSoftCursor.
    cursor = {.Handler = pc::TheMachine().AddHandler(SoftCursorHandler)};
    const TDosRegisters answer = CallDriver({.AX = pc::mouse::Reset});
    MousePresent = answer.AX != 0;
    MouseButtonCount = answer.BL();
}

int GetMouseX()
{
    return MousePresent ? CallDriver({.AX = pc::mouse::GetPosition}).CX : 1;
}

int GetMouseY()
{
    return MousePresent ? CallDriver({.AX = pc::mouse::GetPosition}).DX : 1;
}

void SetMousePosition(int x, int y)
{
    if (MousePresent) {
        CallDriver({.AX = pc::mouse::SetPosition,
                    .CX = static_cast<pc::Word>(x),
                    .DX = static_cast<pc::Word>(y)});
        // The driver keeps the pointer on the screen.
        x = GetMouseX();
        // Without a mouse the position passed in is used unchanged.
        y = GetMouseY();
    }
    if (cursor.On)
        MoveCursor({x, y});
}

void EnableSoftCursor()
{
    if (!input::MouseEventsRunning())
        input::InitEvents();
    input::SetMouseUnits(input::MouseUnits::Pixels);
    // Back to the arrow and the hidden level, with the registered handler carried over.
    cursor = {.On = true, .Handler = cursor.Handler};

    pc::TheMachine().WriteByte(pc::VideoModeAddress, pc::Vga640x480);
    // A reset returns the driver to its defaults, so the ranges and the handler have to be set
    // after it.
    CallDriver({.AX = pc::mouse::Reset});
    CallDriver({.AX = pc::mouse::SetRangeX, .DX = static_cast<pc::Word>(graphics::GetMaxX())});
    CallDriver({.AX = pc::mouse::SetRangeY, .DX = static_cast<pc::Word>(graphics::GetMaxY())});
    InstallHandler(cursor.Handler);

    // Set directly, since nothing is drawn yet; ShowMouseCursor then raises the level from -1 to 0
    // and draws.
    cursor.Position = {GetMouseX(), GetMouseY()};
    ShowMouseCursor();
}

void DisableSoftCursor()
{
    // Comes first, while the graphics screen that the pixels belong to is still there.
    RestoreBackground();
    cursor.On = false;
    cursor.Level = Hidden;
    input::SetMouseUnits(input::MouseUnits::TextCells);
    InstallHandler(input::MouseHandler());
}

void ShowMouseCursor()
{
    if (!cursor.On)
        input::ShowMouse();
    else if (++cursor.Level == Hidden + 1)
        Redraw();
}

void HideMouseCursor()
{
    if (!cursor.On)
        input::HideMouse();
    else if (--cursor.Level == Hidden)
        RestoreBackground();
}

int GetMouseCursorLevel()
{
    return cursor.Level;
}

void SetMouseCursorShape(const TCursorShape& shape)
{
    if (!cursor.On)
        return;
    // A shape set while the cursor is hidden is kept and appears with the next show.
    cursor.Shape = shape;
    Redraw();
}

void SetNormalMouseCursor()
{
    SetMouseCursorShape(ArrowCursorShape);
}

void SetBusyMouseCursor()
{
    SetMouseCursorShape(HourglassCursorShape);
    // The work that follows may not look for events until it is done.
    input::ShowScreen();
}

} // namespace somniva
