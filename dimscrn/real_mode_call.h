// Calling a real-mode interrupt through the DPMI host.
#pragma once

#include "platform/pc/registers.h"

namespace dimscrn {

struct RealModeRegs {
    pc::Word AX = 0, BX = 0, CX = 0, DX = 0, SI = 0, DI = 0;
    // Only in the answer.
    bool Carry = false;
    pc::Word Flags = 0;
};

// The host supplies the code and the stack, so CS and SS come back as 0.
struct SegmentRegs {
    pc::Word ES = 0, CS = 0, SS = 0, DS = 0;
};

// Both answer AX.
pc::Word CallRealModeInterrupt(pc::Byte number, const RealModeRegs& in, RealModeRegs& out);
pc::Word CallRealModeInterruptSeg(pc::Byte number, const RealModeRegs& in, RealModeRegs& out,
                                  SegmentRegs& segments);

} // namespace dimscrn
