// The host's time. Tests replace the clock, so that nothing in them has to wait.
#pragma once

#include <chrono>

namespace host {

using Milliseconds = std::chrono::milliseconds;

struct LocalTime {
    int Year, Month, Day;
    int Hour, Minute, Second, Millisecond;
};

class Clock {
public:
    virtual ~Clock() = default;

    virtual LocalTime Now() = 0;
    // Counts from an arbitrary moment and never jumps.
    virtual Milliseconds Elapsed() = 0;
    // A signal may cut the sleep short.
    virtual void Sleep(Milliseconds duration) = 0;
};

Clock& TheClock();

// Null brings the real clock back.
void SetClock(Clock* clock);

} // namespace host
