// Shorthand for the filter tests.
#pragma once

#include "somniva/display/filters/filter_pair.h"

#include <vector>

namespace somniva {

using TSamples = std::vector<std::int16_t>;

inline TFilterPair Designed(TFilterType type, TFilterParams params, TFilterMode mode = fmForward)
{
    TFilterPair pair(type, mode);
    pair.SetParams(params);
    return pair;
}

// Run filters in place, so the samples come in by value and go back as the result, and the
// caller's own vector stays unchanged.
inline TSamples Filtered(TFilterPair pair, TSamples samples, TRunOptions options = {})
{
    pair.Run(samples, options);
    return samples;
}

} // namespace somniva
