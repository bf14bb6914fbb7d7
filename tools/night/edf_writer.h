// Writes a whole recording in one go, from a description of its signals.
#pragma once

#include "somniva/support/date_time.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace night {

// By default one digital step is one microvolt.
struct Signal {
    std::string Label;
    int SamplesPerRecord = 100;
    // The digital value of sample n of the recording. It is asked for each n once, in order, and
    // kept within the digital range. Without it the signal is 0.
    std::function<double(std::int64_t n)> Sample;
    std::string Dimension = "uV";
    double PhysicalMinimum = -2048, PhysicalMaximum = 2047;
    int DigitalMinimum = -2048, DigitalMaximum = 2047;
    std::string Transducer;
};

struct Recording {
    std::vector<Signal> Signals;
    int Records = 60;
    double RecordSeconds = 1;
    std::string PatientId = "Demonstration patient";
    std::string RecordingId = "Synthetic recording";
    somniva::TDateTime Start = {{7, 3, 2023}, {23, 0, 0}};
};

// Replaces the file, or leaves it as it was.
[[nodiscard]] bool WriteRecording(const std::string& path, const Recording& recording);

} // namespace night
