// Durations as the report and the tables write them.
#pragma once

#include "somniva/recording/event_items.h"
#include "somniva/support/numbers.h"

#include <cstdint>
#include <string>

namespace somniva {

// As in "07h32m", with the seconds dropped and as many hours as it takes; "--h--m" when negative.
inline std::string DurationText(std::int64_t seconds)
{
    if (seconds < 0)
        return "--h--m";
    const int minutes = static_cast<int>(seconds / 60);
    return IntToStrZ(minutes / 60, 2) + 'h' + IntToStrZ(minutes % 60, 2) + 'm';
}

inline std::string EpochsText(int epochs)
{
    return DurationText(std::int64_t{epochs} * EpochSeconds);
}

} // namespace somniva
