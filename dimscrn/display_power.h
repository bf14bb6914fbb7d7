// The two calls of VBE/PM that the screen saver makes.
#pragma once

#include "platform/pc/registers.h"

#include <optional>

namespace dimscrn {

enum class PowerState : pc::Byte { On = 0, Standby = 1, Suspend = 2, Off = 4 };

// The states that the display supports: each state's number is its bit.
struct PowerStateMask {
    pc::Byte Bits = 0;

    bool Contains(PowerState state) const { return (Bits & static_cast<pc::Byte>(state)) != 0; }
};

// Empty when no VBE/PM service answers.
std::optional<PowerStateMask> QueryPowerCapabilities();

// A refusal goes unnoticed.
void SetDisplayPowerState(PowerState state);

} // namespace dimscrn
