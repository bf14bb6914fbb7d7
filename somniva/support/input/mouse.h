// The mouse, and the cursor that SOMNIVA draws for it on the graphics screen. Whoever draws on
// the screen hides the cursor meanwhile, or its saved background would go stale.
#pragma once

#include "somniva/support/input/cursor_shapes.h"

namespace somniva {

extern bool MousePresent;
extern int MouseButtonCount;

void InitMouse();

// 1 without a mouse.
int GetMouseX();
int GetMouseY();
// Makes no event.
void SetMousePosition(int x, int y);

// On after the graphics mode is set, off before it is changed or left.
void EnableSoftCursor();
void DisableSoftCursor();

// They nest: the cursor shows while the level is 0 or more.
void ShowMouseCursor();
void HideMouseCursor();
int GetMouseCursorLevel();

void SetMouseCursorShape(const TCursorShape& shape);
void SetNormalMouseCursor();
void SetBusyMouseCursor();

class HiddenMouse {
public:
    HiddenMouse() { HideMouseCursor(); }
    HiddenMouse(const HiddenMouse&) = delete;
    HiddenMouse& operator=(const HiddenMouse&) = delete;
    ~HiddenMouse() { ShowMouseCursor(); }
};

// The hourglass, for the length of a long operation.
class BusyMouse {
public:
    BusyMouse() { SetBusyMouseCursor(); }
    BusyMouse(const BusyMouse&) = delete;
    BusyMouse& operator=(const BusyMouse&) = delete;
    ~BusyMouse() { SetNormalMouseCursor(); }
};

} // namespace somniva
