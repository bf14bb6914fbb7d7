// The marks by which a program tells the processors apart. The defaults are the modelled machine's.
#pragma once

#include "platform/pc/registers.h"

namespace pc {

inline constexpr Dword AlignmentCheckFlag = 1u << 18;
inline constexpr Dword IdentificationFlag = 1u << 21;

struct Processor {
    bool PushesStackPointerUnchanged = true;
    bool MasksShiftCount = true;
    Byte DescriptorTableSixthByte = 0;
    Dword ChangeableFlags = AlignmentCheckFlag | IdentificationFlag;
    Dword Signature = 0x0525; // what CPUID 1 answers in EAX
    Word MachineStatusWord = 0;
};

} // namespace pc
