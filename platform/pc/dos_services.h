// The one DOS function on interrupt 21h that a program calls through the machine: 35h, which gives
// the vector of interrupt AL in ES:BX.
#pragma once

#include "platform/pc/machine.h"

namespace pc {

inline constexpr Byte DosInterrupt = 0x21;
inline constexpr Byte DosGetVector = 0x35;

inline void InstallDosServices(Machine& machine)
{
    machine.AddService(DosInterrupt, [&machine](Registers& r) {
        if (r.AH() != DosGetVector)
            return false;
        const FarPtr vector = machine.GetVector(r.AL());
        r.ES = vector.Segment;
        r.BX = vector.Offset;
        return true;
    });
}

} // namespace pc
