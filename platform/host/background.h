// Going on without the shell that started this program, and tidying up after a sudden death.
#pragma once

#include "platform/host/descriptor.h"

#include <functional>
#include <span>

namespace host {

// Gives the streams that this program was started without a harmless stand-in, so that nothing
// that it opens later takes one of their numbers.
void ReserveStandardStreams();

// The process that the shell waits for ends here with code 0. The call returns in a copy of it that
// has no terminal, the root as its directory and no open descriptors but `kept`. An answer other
// than 0 is the errno value with which that failed; the process is then still the first one.
[[nodiscard]] int ContinueInBackground(std::span<const int> kept);

// A second process that waits, and runs `action` if this one dies while the object lasts. The
// action finds none of this process's descriptors open.
class LastWill {
public:
    LastWill(const char* processName, const std::function<void()>& action);
    LastWill(const LastWill&) = delete;
    LastWill& operator=(const LastWill&) = delete;
    ~LastWill();

private:
    Descriptor lifeline;
    int executor = -1;
};

} // namespace host
