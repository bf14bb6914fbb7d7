/*
 * Measures how long the display has been idle and steps it down when a delay has passed. TimerTick
 * compares the tick count with IdleClock and enters the state that NextTransition names; keys and
 * mouse events come in through WakeDisplay. Entering a state restarts IdleClock, so each delay
 * counts from the previous change. The state lives in the resident data, where Busy keeps a
 * wake-up from cutting into a tick's work.
 */
#include "dormivid/resident/idle_timer.h"

#include "dormivid/resident/mouse_hook.h"

namespace dormivid {
namespace {

namespace data = ResidentData;
using data::Ticks;

// At midnight the count starts again and the idle clock goes back by a day, so that their
// difference stays right, also for delays of several days.
Ticks ReadTickCount(const ResidentPart& resident)
{
    const auto now = static_cast<Ticks>(resident.Machine.ReadDword(pc::TickCountAddress));
    // If IdleClock stood 40 ticks before midnight, it becomes -40, and a count of 10 then gives 50
    // idle ticks.
    if (now < resident.Get(data::LastTickCount))
        resident.Set(data::IdleClock,
                     static_cast<Ticks>(resident.Get(data::IdleClock) - pc::TicksPerDay));
    resident.Set(data::LastTickCount, now);
    return now;
}

void RestartIdleClock(const ResidentPart& resident)
{
    // Going through ReadTickCount also updates LastTickCount. Otherwise the first tick after
    // midnight could take a day off a clock that had just been restarted.
    resident.Set(data::IdleClock, ReadTickCount(resident));
}

void EnterSaverState(const ResidentPart& resident, PowerState state)
{
    // The BIOS is called only for a change; a key pressed while the display is On merely restarts
    // the clock.
    if (resident.Get(data::SaverState) != Word(state)) {
        resident.Set(data::SaverState, Word(state));
        // Through the whole chain, so that a better service that was loaded later gets the call.
        pc::Registers call = pc::SetStateCall(state);
        resident.Machine.Interrupt(pc::VideoServices, call);
    }
    RestartIdleClock(resident);
}

// A program that takes the keyboard may keep its keys to itself, and nothing would wake the
// display.
void WatchKeyboardVector(const ResidentPart& resident)
{
    const Word segment = resident.Machine.GetVector(pc::KeyboardInterrupt).Segment;
    // The new segment is remembered below, so one takeover raises the flag once, and KeyboardHit
    // can clear it for good.
    if (segment != resident.Get(data::KeyboardSegment))
        resident.Set(data::KeyboardTakenOver, true);
    resident.Set(data::KeyboardSegment, segment);
}

struct Transition {
    PowerState To;
    Ticks After; // negative: never
};

Transition NextTransition(const ResidentImage& image)
{
    switch (PowerState(image.Get(data::SaverState))) {
    case PowerState::On:
        // A negative delay falls through to the next case: without Standby, the Suspend delay
        // counts from On.
        if (const Ticks threshold = image.Get(data::StandbyThreshold); threshold >= 0)
            return {PowerState::Standby, threshold};
        [[fallthrough]];
    case PowerState::Standby: return {PowerState::Suspend, image.Get(data::SuspendThreshold)};
    case PowerState::Suspend: return {PowerState::Off, image.Get(data::OffThreshold)};
    default: return {PowerState::Off, -1};
    }
}

bool IsPaused(const ResidentImage& image)
{
    return image.Get(data::VbePmOnly) || image.Get(data::WindowsRunning) || image.Get(data::Busy) ||
           image.Get(data::KeyboardTakenOver);
}

} // namespace

// Only records the state; no call goes to the video services.
void RestartIdleTimer(const ResidentPart& resident)
{
    resident.Set(data::SaverState, Word(PowerState::On));
    RestartIdleClock(resident);
}

void WakeDisplay(const ResidentPart& resident)
{
    if (resident.Get(data::Busy))
        return;
    resident.Set(data::Busy, true);
    EnterSaverState(resident, PowerState::On);
    resident.Set(data::Busy, false);
}

void TimerTick(const ResidentPart& resident, pc::Registers& registers)
{
    // Earlier handlers get every tick, also while the saver is paused.
    resident.CallPrevious(data::Timer, registers);
    if (IsPaused(resident))
        return;
    resident.Set(data::Busy, true);
    const Ticks now = ReadTickCount(resident);
    WatchForMouseDriver(resident, now);
    WatchKeyboardVector(resident);
    // IdleClock can be negative, so the difference is taken in 64 bits, where it cannot overflow.
    const std::int64_t elapsed = std::int64_t{now} - resident.Get(data::IdleClock);
    if (const Transition next = NextTransition(resident); next.After >= 0 && elapsed >= next.After)
        EnterSaverState(resident, next.To);
    resident.Set(data::Busy, false);
}

void KeyboardHit(const ResidentPart& resident, pc::Registers& registers)
{
    resident.CallPrevious(data::Keyboard, registers);
    // A key that arrives here shows that the hook is still being reached, so the timer may run
    // again.
    resident.Set(data::KeyboardTakenOver, false);
    WakeDisplay(resident);
}

void MultiplexHook(const ResidentPart& resident, pc::Registers& registers)
{
    if (registers.AX == pc::WindowsStarting) {
        resident.Set(data::WindowsRunning, true);
    } else if (registers.AX == pc::WindowsEnded) {
        resident.Set(data::WindowsRunning, false);
        // Time spent in Windows must not count as idle.
        RestartIdleTimer(resident);
    }
    resident.CallPrevious(data::Multiplex, registers);
}

} // namespace dormivid
