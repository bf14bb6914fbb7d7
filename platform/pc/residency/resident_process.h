// Staying resident: the machine goes on running in a background process, fed with time and with
// the desktop's keys and mouse, and the real display follows its monitor.
#pragma once

#include "platform/host/real_display.h"
#include "platform/pc/machine.h"
#include "platform/pc/video/video_card.h"

#include <string>

namespace pc {

struct ResidencyFailure {
    bool AnotherIsResident = false;
    std::string Reason;
};

// The shell gets exit code 0, and the call returns in the background process: without a failure,
// when the program's block has been freed or the end was asked for. A failure comes back at once,
// in the first process. `display` may be null.
[[nodiscard]] std::optional<ResidencyFailure>
RunResident(Machine& machine, Word programPrefix, const VideoCard& card,
            std::unique_ptr<host::RealDisplay> display);

} // namespace pc
