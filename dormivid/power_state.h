// The display's power states, numbered as VBE/PM numbers them.
#pragma once

#include "platform/pc/registers.h"

namespace dormivid {

enum class PowerState : pc::Byte { On = 0, Standby = 1, Suspend = 2, Off = 4 };

// A set of states: each state's number is its bit.
using PowerStateMask = pc::Byte;

constexpr PowerStateMask MaskOf(PowerState state)
{
    return static_cast<PowerStateMask>(state);
}

constexpr bool Contains(PowerStateMask mask, PowerState state)
{
    return (mask & MaskOf(state)) != 0;
}

} // namespace dormivid
