// An EDF recording from the bytes: every record, and each signal's samples and calibration.
#include "somniva/display/traces/calibration.h"
#include "somniva/recording/edf_file.h"
#include "tests/fuzz/fuzz_support.h"

#include <cmath>

using namespace somniva;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Surroundings();
    fuzz::Put("night.edf", fuzz::Bytes(data, size));
    std::string complaint;
    const auto file = TEdfFile::Open("night.edf", &complaint);
    // A refused file is a valid outcome; an accepted one must pass every check from here on.
    if (!file)
        return 0;

    fuzz::Require(file->HeaderComplete(), "an open recording has its whole header");
    fuzz::Require(file->GetRecordDuration() > 0, "records take time");
    fuzz::Require(file->TotalSeconds() >= 0, "the recording's length is not negative");
    (void)file->StartDateTime();
    const int signals = file->GetCount();
    int samples = 0;
    std::vector<TCalibration> calibrations;
    for (int signal = 1; signal <= signals; ++signal) {
        fuzz::Require(file->ReadItemHeader(signal).has_value(), "each signal has a header");
        samples += file->SamplesPerRecord(signal);
        const int alone[] = {signal};
        calibrations.push_back(CalibrationOf(*file, alone));
        const TCalibration& calibration = calibrations.back();
        // Equal values would make the divisor of the gain below zero.
        fuzz::Require(calibration.DigMin != calibration.DigMax,
                      "a calibration's raw values differ");
        // Two neighbouring signals as a difference, the second given by its negative number; the
        // result is not looked at, only that the call returns.
        if (signal > 1) {
            const int difference[] = {signal - 1, -signal};
            (void)CalibrationOf(*file, difference);
        }
    }
    fuzz::Require(!file->ReadItemHeader(signals + 1), "no signal behind the last");
    fuzz::Require(samples == std::ssize(file->RecordBuffer()), "a record holds every sample");

    // A damaged recording of many records is read as far as the fuzzer waits for it.
    const std::int32_t records = std::min(file->GetRecordCount(), 1000);
    // Record -1 must be readable too, so even a recording without records has its samples checked
    // once.
    for (std::int32_t record = -1; record < records; ++record) {
        fuzz::Require(file->ReadRecord(record), "every whole record can be read");
        for (int signal = 1; signal <= signals; ++signal) {
            const TCalibration& calibration = calibrations[signal - 1];
            // With -100 to 100 for the raw values -1000 to 1000 the gain is 200 / 2000 = 0.1, and
            // a sample of 500 becomes -100 + 0.1 * 1500 = 50.
            const double gain = (calibration.PhysMax - calibration.PhysMin) /
                                (calibration.DigMax - calibration.DigMin);
            for (const std::int16_t sample : file->Samples(signal)) {
                const double value = calibration.PhysMin + gain * (sample - calibration.DigMin);
                fuzz::Require(std::isfinite(value), "a calibrated value is a number");
            }
        }
    }
    // This takes the full count, not the one capped at 1000: of 5000 records, 0 to 999 are read
    // above and 5000 must be refused here.
    fuzz::Require(!file->ReadRecord(file->GetRecordCount()), "no record behind the last");
    return 0;
}
