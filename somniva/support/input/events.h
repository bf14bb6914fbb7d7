// The event source of every loop in SOMNIVA: events that were put back, then the mouse, then the
// keyboard.
#pragma once

#include "platform/input/event_reader.h"

#include <cstdint>

namespace somniva {

using namespace input::codes;
using input::TInputEvent;
using input::UserAtDisplay;
using input::WaitForEvent;

// Never waits: What is evNothing when there is no event.
TInputEvent GetEventQueued();
// Never waits, and keeps the event for GetEventQueued.
bool EventPending();
// Waits for as long as it takes.
TInputEvent NextEvent();

// Dropped when ten are waiting.
void PutBackEvent(const TInputEvent& event);
void ClearPushBackQueue();

// 18.2 a second, from midnight; subtract with pc::TicksBetween.
std::uint32_t GetBiosTicks();

inline bool IsCommandEvent(std::uint16_t command, const TInputEvent& event)
{
    return event.What == evCommand && event.Command == command;
}

inline void MakeCommandEvent(std::uint16_t command, TInputEvent& event)
{
    event.What = evCommand;
    event.Command = command;
}

} // namespace somniva
