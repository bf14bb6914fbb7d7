// Putting the resident part into a machine, finding it there and taking it out again.
#pragma once

#include "dormivid/chip_power_method.h"
#include "platform/pc/machine.h"

#include <cstdint>

namespace dormivid {

inline constexpr std::int16_t NoDelay = -1;

// In minutes, each counted from the entry into the state before. A negative Standby or Off delay
// leaves that state out.
struct SaverSettings {
    std::int16_t Standby = NoDelay, Suspend = 0, Off = NoDelay;
    bool VbePmOnly = false;
};

bool IsResident(pc::Bus& bus);

// False, with nothing changed, when no copy is loaded or a later program has hooked one of its
// interrupts and would go on calling into it.
[[nodiscard]] bool UnloadResident(pc::Bus& bus);

// Hooks the interrupts and keeps no more memory than the resident part needs. The answer is the
// segment of the program's prefix; empty, with nothing hooked, when the routine does not fit.
std::optional<Word> InstallResident(pc::Machine& machine, const ChipPowerMethod& method,
                                    const SaverSettings& settings);

} // namespace dormivid
