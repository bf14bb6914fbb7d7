// Which processor the program runs on.
#pragma once

#include "platform/pc/processor.h"

namespace dormivid {

inline constexpr int Cpu8086 = 0, Cpu80186 = 1, Cpu80286 = 2, Cpu80386 = 4, Cpu80486 = 6,
                     CpuFamily5 = 8;

// From the 80286 on, one more in protected and in virtual-8086 mode.
int CpuType(const pc::Processor& cpu);

} // namespace dormivid
