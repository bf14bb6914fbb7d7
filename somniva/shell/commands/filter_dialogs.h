// The dialogs in which a trace's filter chain is put together.
#pragma once

#include "somniva/display/traces/edf_trace.h"

namespace somniva {

// Both change nothing unless they end with OK. The filters that are added or set are designed for
// `sampleFrequency`.
void EditFiltersDialog(TEdfTrace& trace, float sampleFrequency);
bool FilterParamsDialog(TFilterPair& pair, float sampleFrequency);

// Says that a trace has lost filters that do not suit its new sample frequency.
void WarnOfUnsuitedFilters();

} // namespace somniva
