// The two invented recordings. Their signals keep state: write each copy once.
#pragma once

#include "tools/night/edf_writer.h"
#include "tools/night/night_plan.h"

namespace night {

// In records of 30 s: EEG C3, C4 and A2 against a common reference that carries mains hum, so that
// C3 - A2 is worth deriving; both EOGs; chin and both legs' EMG; snoring; airflow; thorax and
// abdomen; SaO2.
Recording NightRecording(const NightPlan& plan);

// In records of 1 s: noisy rhythms, all at one rate, labelled "Signal 1" and onwards.
Recording PlainRecording(int signals, int samplesPerSecond, int seconds);

} // namespace night
