// How SOMNIVA calls the real-mode services of the BIOS and of drivers.
#pragma once

#include "platform/pc/registers.h"

namespace somniva {

using TDosRegisters = pc::Registers;

pc::Word SegmentToSelector(pc::Word segment);

// `realPtr` is for handing to real-mode code. On failure both results are 0.
void AllocDosMemory(pc::FarPtr& realPtr, pc::Word size, pc::Word& selector);
void FreeDosMemory(pc::Word selector);

void RealModeInterrupt(pc::Byte number, TDosRegisters& registers);

// Conventional memory for the length of one call.
class TDosMemory {
public:
    explicit TDosMemory(pc::Word size) { AllocDosMemory(address, size, selector); }
    TDosMemory(const TDosMemory&) = delete;
    TDosMemory& operator=(const TDosMemory&) = delete;
    ~TDosMemory() { FreeDosMemory(selector); }

    // Null when there was no room.
    pc::FarPtr Address() const { return address; }

private:
    pc::FarPtr address;
    pc::Word selector = 0;
};

} // namespace somniva
