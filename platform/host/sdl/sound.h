// Short signals through the desktop's sound device, which plays them while the program goes on.
#pragma once

#include "platform/host/tones.h"

#include <span>

namespace host {

// What the device is asked for; it may choose another rate.
inline constexpr int PreferredSoundRate = 48000;

// Returns at once. False where no sound device opens: that is tried at the first call only, and a
// device that opens stays open. A signal that comes while much is still to be played is dropped.
bool PlayTones(std::span<const Tone> tones);

} // namespace host
