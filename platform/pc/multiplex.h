// The calls on the multiplex interrupt by which Windows makes itself known.
#pragma once

#include "platform/pc/bus.h"

namespace pc {

inline constexpr Byte MultiplexInterrupt = 0x2F;

// The values of AX.
inline constexpr Word WindowsStarting = 0x1605;
inline constexpr Word WindowsEnded = 0x1606;
inline constexpr Word WindowsVersionQuery = 0x160A;

inline bool Windows3IsRunning(Bus& bus)
{
    Registers call{.AX = WindowsVersionQuery};
    bus.Interrupt(MultiplexInterrupt, call);
    return call.AX == 0 && call.BH() == 3;
}

} // namespace pc
