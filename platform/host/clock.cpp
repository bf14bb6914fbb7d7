/*
 * Gives access to the time through one exchangeable Clock. SetClock stores just a pointer, so a
 * replacement must live until another call takes it out.
 */
#include "platform/host/clock.h"

#include <algorithm>
#include <ctime>

namespace host {
namespace {

class RealClock : public Clock {
public:
    LocalTime Now() override
    {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::tm local{};
        localtime_r(&now.tv_sec, &local);
        // A leap second may be reported as 60, so the seconds are capped at 59.
        return {.Year = local.tm_year + 1900,
                .Month = local.tm_mon + 1,
                .Day = local.tm_mday,
                .Hour = local.tm_hour,
                .Minute = local.tm_min,
                .Second = std::min(local.tm_sec, 59),
                .Millisecond = static_cast<int>(now.tv_nsec / 1'000'000)};
    }

    Milliseconds Elapsed() override
    {
        return duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }

    void Sleep(Milliseconds duration) override
    {
        // The nanosecond part must stay below one second: 1500 ms becomes 1 s and 500,000,000 ns.
        const timespec length{duration.count() / 1000, duration.count() % 1000 * 1'000'000};
        nanosleep(&length, nullptr);
    }
};

Clock* replacement = nullptr;

} // namespace

Clock& TheClock()
{
    static RealClock real;
    return replacement ? *replacement : real;
}

void SetClock(Clock* clock)
{
    replacement = clock;
}

} // namespace host
