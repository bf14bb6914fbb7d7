// The mouse driver has room for one event handler. The saver keeps its own installed there and
// stands in for the driver towards the application's.
#pragma once

#include "dormivid/resident/resident_image.h"

namespace dormivid {

// At installation: hooks the driver if there is one.
void HookPresentMouseDriver(const ResidentPart& resident);
// At every tick: hooks a driver that was loaded later, once it has had time to start.
void WatchForMouseDriver(const ResidentPart& resident, Dword now);

void MouseServiceHook(const ResidentPart& resident, pc::Registers& registers);
void MouseEventHook(const ResidentPart& resident, pc::Registers& registers);

// At unloading: the driver gets its vector back, and the application's handler for the saver's.
void UnhookMouseDriver(pc::Bus& bus, const ResidentImage& image);

} // namespace dormivid
