/*
 * Hands out input events through one first-in, first-out queue. EventPending fills it from the
 * platform when it is empty, and GetEventQueued takes from its front, so events put back are read
 * before new input.
 */
#include "somniva/support/input/events.h"

#include "platform/pc/machine.h"

#include <deque>

namespace somniva {
namespace {

constexpr std::size_t PushBackLimit = 10;

std::deque<TInputEvent> EventPushBackQueue;

TInputEvent ReadPlatformEvent()
{
    // The keyboard is read only when the mouse has nothing, so no key is taken and then lost.
    const TInputEvent event = input::GetMouseEvent();
    return event.What != evNothing ? event : input::GetKeyEvent();
}

} // namespace

TInputEvent GetEventQueued()
{
    if (!EventPending())
        return {};
    const TInputEvent event = EventPushBackQueue.front();
    EventPushBackQueue.pop_front();
    return event;
}

bool EventPending()
{
    if (EventPushBackQueue.empty()) {
        if (const TInputEvent event = ReadPlatformEvent(); event.What != evNothing)
            PutBackEvent(event);
    }
    return !EventPushBackQueue.empty();
}

TInputEvent NextEvent()
{
    while (!EventPending())
        WaitForEvent();
    return GetEventQueued();
}

void PutBackEvent(const TInputEvent& event)
{
    if (EventPushBackQueue.size() < PushBackLimit)
        EventPushBackQueue.push_back(event);
}

// This also discards a platform event that EventPending has fetched and nobody has taken yet.
void ClearPushBackQueue()
{
    EventPushBackQueue.clear();
}

std::uint32_t GetBiosTicks()
{
    return pc::TheMachine().Ticks();
}

} // namespace somniva
