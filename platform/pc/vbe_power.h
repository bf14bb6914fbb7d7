// VBE/PM, the power-management function of the video interrupt: the numbers that its service and
// its callers share.
#pragma once

#include "platform/pc/registers.h"

namespace pc {

inline constexpr Word VbePmFunction = 0x4F10;

// The sub-functions, in BL. States and the mask of states travel in BH.
inline constexpr Byte VbePmReportCapabilities = 0x00, VbePmSetState = 0x01, VbePmGetState = 0x02;

enum class PowerState : Byte { On = 0, Standby = 1, Suspend = 2, Off = 4 };

// A set of states: each state's number is its bit.
using PowerStateMask = Byte;

constexpr PowerStateMask MaskOf(PowerState state)
{
    return static_cast<PowerStateMask>(state);
}

constexpr bool Contains(PowerStateMask mask, PowerState state)
{
    return (mask & MaskOf(state)) != 0;
}

constexpr Registers SetStateCall(PowerState state)
{
    return {.AX = VbePmFunction, .BX = MakeWord(static_cast<Byte>(state), VbePmSetState)};
}

} // namespace pc
