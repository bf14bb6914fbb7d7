// VBE/PM, the power-management function of the video interrupt.
#pragma once

#include "dormivid/resident/resident_image.h"

namespace dormivid {

inline constexpr Word VbePmFunction = 0x4F10;

// The sub-functions, in BL. States and the mask of states travel in BH.
inline constexpr Byte VbePmReportCapabilities = 0x00, VbePmSetState = 0x01, VbePmGetState = 0x02;

inline constexpr Word VbeStatusOk = 0x004F, VbeStatusFailed = 0x014F;

void VideoService(const ResidentPart& resident, pc::Registers& registers);

} // namespace dormivid
