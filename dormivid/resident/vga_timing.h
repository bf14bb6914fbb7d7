// The generic method, for any VGA: a sync signal stops when its retrace is moved beyond the total.
#pragma once

#include "dormivid/resident/resident_image.h"

namespace dormivid {

inline constexpr Byte ClockingModeRegister = 0x01; // of the sequencer
inline constexpr Byte ScreenOffBit = 0x20;

// Fills in the index list and the tables of the three saving states.
void StoreTimingTables(const ResidentImage& image);

// The image's VBE/PM state must still be the old one.
void VgaSyncPowerState(const Hardware& hardware, const ResidentImage& image, PowerState state);

} // namespace dormivid
