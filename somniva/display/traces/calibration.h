// What the raw values of a signed sum of recorded signals stand for.
#pragma once

#include "somniva/recording/edf_file.h"

#include <span>
#include <string>

namespace somniva {

// The raw values DigMin and DigMax, which always differ, stand for PhysMin and PhysMax.
struct TCalibration {
    bool Calibrated = false;
    std::string Unit;
    double PhysMin = 0, PhysMax = 0;
    double DigMin = -32768, DigMax = 32767;
};

// `components` are signals of the file, negative when subtracted. The sum is calibrated when all
// of them are, and equally; its values are then the signed sums of theirs.
TCalibration CalibrationOf(const TEdfFile& file, std::span<const int> components);

} // namespace somniva
