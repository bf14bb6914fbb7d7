// The dialogs in which the look of one trace is typed. Each changes the trace and answers true
// when it ends with OK; none draws the trace.
#pragma once

#include "somniva/display/traces/edf_trace.h"

namespace somniva {

bool SignalLabelDialog(TTrace& trace);
// These two refuse a trace without a calibration.
bool CalibrationLabelDialog(TEdfTrace& trace);
bool MarkerSizeDialog(TTrace& trace);
bool FftDrawParamsDialog(TSpectrumView& spectrum);

} // namespace somniva
