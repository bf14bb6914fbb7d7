// Finds out which chip drives the display, and with it how the display is switched.
#pragma once

#include "dormivid/chip_power_method.h"
#include "dormivid/families.h"
#include "dormivid/hardware.h"

namespace dormivid {

bool IsVGA(const Hardware& hardware);

// What `chip` already holds is a forced choice and stays. Empty when there is no VGA or no probe
// answers.
std::optional<ChipPowerMethod> DetectSuperVGA(const Hardware& hardware, SuperVGAChip& chip);

} // namespace dormivid
