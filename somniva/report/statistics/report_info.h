// The recording and the period that a report's sections and table records are about.
#pragma once

#include "somniva/support/date_time.h"
#include "somniva/support/maths.h"

#include <cstdint>
#include <string>

namespace somniva {

// Times are seconds; moments count from the start of the recording.
struct TReportInfo {
    std::string Patient;
    std::string RecordingFiles; // as in "NIGHT01.*"
    TDateTime RecordingStart;
    std::int32_t RecordingSeconds = 0;
    std::string Scorer;
    std::int32_t PeriodStart = 0, PeriodEnd = 0;

    std::int64_t PeriodSeconds() const { return std::int64_t{PeriodEnd} - PeriodStart; }
};

// Both are 0 where they would divide by 0.
inline Extended PerHour(int count, Extended seconds)
{
    return seconds > 0 ? count * 3600.0L / seconds : 0;
}

inline Extended Percentage(Extended part, Extended whole)
{
    return whole > 0 ? part * 100 / whole : 0;
}

} // namespace somniva
