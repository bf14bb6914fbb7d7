// The chips' power routines, and which of them a detected chip gets.
#pragma once

#include "dormivid/chip_power_routine.h"
#include "dormivid/families.h"

namespace dormivid {

inline constexpr Word NoPortBase = 0xFFFF;

struct ChipPowerMethod {
    ChipPowerRoutine Routine; // empty: the generic method
    PowerStateMask SupportedPowerStates = MaskOf(PowerState::Suspend) | MaskOf(PowerState::Off);
    Word PortBase = NoPortBase;
};

ChipPowerMethod SelectChipPowerMethod(SuperVGAChip chip, Word portBase);

} // namespace dormivid
