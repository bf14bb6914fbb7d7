// Answers VBE/PM on the video interrupt, and passes every other call on.
#pragma once

#include "dormivid/resident/resident_image.h"

namespace dormivid {

void VideoService(const ResidentPart& resident, pc::Registers& registers);

} // namespace dormivid
