/*
 * Passes real-mode requests on to the DPMI layer and turns its results into the types used here.
 */
#include "somniva/support/real_mode.h"

#include "platform/pc/dpmi.h"

namespace somniva {

pc::Word SegmentToSelector(pc::Word segment)
{
    return pc::dpmi::SegmentToSelector(segment);
}

void AllocDosMemory(pc::FarPtr& realPtr, pc::Word size, pc::Word& selector)
{
    // A failed allocation is replaced by an empty block, so both outputs are assigned in either
    // case.
    const auto block = pc::dpmi::GlobalDosAlloc(size).value_or(pc::dpmi::DosBlock{});
    realPtr = {block.Segment, 0};
    selector = block.Selector;
}

void FreeDosMemory(pc::Word selector)
{
    pc::dpmi::GlobalDosFree(selector);
}

void RealModeInterrupt(pc::Byte number, TDosRegisters& registers)
{
    pc::dpmi::SimulateInterrupt(number, registers);
}

} // namespace somniva
