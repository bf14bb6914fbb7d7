/*
 * Copies the registers into one DPMI call structure, simulates the interrupt and copies the
 * results back.
 */
#include "dimscrn/real_mode_call.h"

#include "platform/pc/dpmi.h"

namespace dimscrn {

pc::Word CallRealModeInterrupt(pc::Byte number, const RealModeRegs& in, RealModeRegs& out)
{
    // Zero segments go in, and those that come back are dropped.
    SegmentRegs none;
    return CallRealModeInterruptSeg(number, in, out, none);
}

pc::Word CallRealModeInterruptSeg(pc::Byte number, const RealModeRegs& in, RealModeRegs& out,
                                  SegmentRegs& segments)
{
    pc::Registers call{
        .AX = in.AX, .BX = in.BX, .CX = in.CX, .DX = in.DX, .SI = in.SI, .DI = in.DI};
    // Of the caller's segments, only DS and ES are passed on.
    call.DS = segments.DS;
    call.ES = segments.ES;
    pc::dpmi::SimulateInterrupt(number, call);
    out = {call.AX,   call.BX, call.CX, call.DX, call.SI, call.DI, call.Flag(pc::CarryFlag),
           call.Flags};
    segments = {.ES = call.ES, .DS = call.DS};
    return out.AX;
}

} // namespace dimscrn
