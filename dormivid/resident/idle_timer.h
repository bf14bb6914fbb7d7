// Takes an idle display from On through Standby and Suspend to Off, and back On at any activity.
#pragma once

#include "dormivid/resident/resident_image.h"

namespace dormivid {

inline constexpr int TicksPerMinute = 1092;

// The display counts as On and as having been used just now.
void RestartIdleTimer(const ResidentPart& resident);

// Undoes only what the timer did, not a state that another program has set.
void WakeDisplay(const ResidentPart& resident);

void TimerTick(const ResidentPart& resident, pc::Registers& registers);
void KeyboardHit(const ResidentPart& resident, pc::Registers& registers);
// The timer rests while Windows runs, which has a saver of its own.
void MultiplexHook(const ResidentPart& resident, pc::Registers& registers);

} // namespace dormivid
