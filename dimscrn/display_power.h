// The two calls of VBE/PM that the screen saver makes.
#pragma once

#include "platform/pc/vbe_power.h"

#include <optional>

namespace dimscrn {

using pc::PowerState, pc::PowerStateMask;

// Empty when no VBE/PM service answers.
std::optional<PowerStateMask> QueryPowerCapabilities();

// A refusal goes unnoticed.
void SetDisplayPowerState(PowerState state);

} // namespace dimscrn
