// Reads the modelled PC's keyboard (interrupt 16h) and mouse driver (interrupt 33h) as events.
// Nothing here waits; see WaitForEvent.
#pragma once

#include "platform/input/event.h"
#include "platform/input/source.h"
#include "platform/pc/registers.h"

#include <optional>

namespace input {

// What is evNothing when there is none.
TInputEvent GetKeyEvent();
TInputEvent GetMouseEvent();

// The oldest waiting key as the BIOS has it, which stays where it is.
std::optional<KeyWord> PeekKey();
// Takes the key out of the waiting ones, wherever it stands; the others keep their order. This is
// how long work looks for Esc.
bool TakeKey(KeyWord key);

// The event manager, without which there are no mouse events.
void InitEvents();
void DoneEvents();
// False as well when there is no mouse driver.
bool MouseEventsRunning();

enum class MouseUnits { TextCells, Pixels };
void SetMouseUnits(MouseUnits units);

// The event manager's handler for the mouse driver, for whoever puts another in front of it.
pc::FarPtr MouseHandler();

// The driver's own cursor.
void ShowMouse();
void HideMouse();

} // namespace input
