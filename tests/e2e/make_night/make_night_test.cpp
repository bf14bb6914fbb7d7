/*
 * Runs the built make-night program in a sandbox and measures its recordings, to see that the
 * signals agree with the events scored for them. MakeNight gives the exit code, Signal loads one
 * channel whole, and the tests compare the strength of stretches of it with each other or with a
 * fixed value.
 */
#include "somniva/recording/edf_file.h"
#include "somniva/recording/event_file.h"
#include "somniva/support/texts.h"
#include "tests/fixtures/e2e/child_process.h"
#include "tests/fixtures/recording/recording_files.h"
#include "tests/fixtures/sandbox.h"

#include <cmath>
#include <numeric>

namespace somniva {
namespace {

using fixtures::FileBytes;
using fixtures::SavedScoring;

// Takes the arguments by value because it puts the program in front of them.
int MakeNight(fixtures::CommandLine arguments)
{
    arguments.insert(arguments.begin(), fixtures::BuiltProgram("make-night"));
    return fixtures::RunProgram(arguments).ExitCode;
}

// One whole signal of a recording.
class Signal {
public:
    Signal(TEdfFile& file, std::string_view label)
    {
        // Signals count from 1. An unknown label does not loop for ever once a header is missing,
        // since value() then throws.
        int signal = 1;
        while (Trim(file.ReadItemHeader(signal).value().SignalLabel) != label)
            ++signal;
        // Samples per second: 256 samples in a record of one second give 256.
        rate = file.SamplesPerRecord(signal) / file.GetRecordDuration();
        // Reads from record 0 until ReadRecord fails, so several Signals can be loaded from one
        // file in turn.
        for (int record = 0; file.ReadRecord(record); ++record)
            std::ranges::copy(file.Samples(signal), std::back_inserter(samples));
    }

    // Root mean square from start up to, but not including, start + duration, both in seconds. At
    // a rate of 256, two seconds cover 512 samples. The stretch must lie within the recording, as
    // nothing is clipped. An empty stretch gives 0 / 0, which is NaN and fails the comparisons
    // made here.
    double Rms(Extended start, Extended duration) const
    {
        const auto at = [&](Extended time) { return samples.begin() + Round(time * rate); };
        const auto first = at(start), last = at(start + duration);
        return std::sqrt(std::inner_product(first, last, first, 0.0) / (last - first));
    }

private:
    Extended rate;
    std::vector<double> samples;
};

TEST(MakeNight, TheSignalsShowWhatIsScored)
{
    const fixtures::Sandbox sandbox;
    ASSERT_EQ(MakeNight({"--minutes", "30", "n.edf", "n.man", "auto.man"}), 0);
    const auto recording = TEdfFile::Open("n.edf");
    ASSERT_TRUE(recording);
    for (const char* name : {"n.man", "auto.man"}) {
        const auto events = TEventFile::Open(name, TEventFile::Access::Read);
        EXPECT_EQ(events->PatientId(), recording->PatientId());
        EXPECT_EQ(events->StartDateTime(), recording->StartDateTime());
        EXPECT_EQ(events->TotalSeconds(), 1800);
    }

    const auto stages = SavedScoring<TStageBlock>("n.man", "DEMO");
    const auto strengthIn = [&](const Signal& signal, TSleepStage stage) {
        // Finds the first 30-second epoch of the stage: index 5 is measured from 150 to 180 s. A
        // stage that never occurs gives NaN, so the comparison fails instead of passing by chance.
        const auto epoch = stages.Stages().find(stage);
        return epoch == std::string::npos ? NAN : signal.Rms(epoch * 30.0L, 30);
    };
    const Signal eeg(*recording, "EEG C3"), chin(*recording, "EMG chin");
    EXPECT_GT(strengthIn(eeg, '4'), 2 * strengthIn(eeg, 'R'));
    EXPECT_GT(strengthIn(chin, 'W'), 2 * strengthIn(chin, 'R'));

    const Signal airflow(*recording, "Airflow"), saturation(*recording, "SaO2");
    const auto apneas = SavedScoring<TApneaBlock>("n.man");
    EXPECT_GE(apneas.Items().size(), 3u);
    for (const TApneaItem& apnea : apneas.Items()) {
        // Leaves out the first two seconds: an apnea at 100 s lasting 15 s is measured from 102 to
        // 115 s. The first minute serves as normal breathing.
        EXPECT_LT(airflow.Rms(apnea.Time() + 2, apnea.Duration() - 2), airflow.Rms(0, 60) / 2);
        // The fall in saturation is looked for 10 s after the apnea ends. For a steady signal the
        // RMS is its level, so a start at 96 requires less than 94.08.
        EXPECT_LT(saturation.Rms(apnea.Time() + apnea.Duration() + 10, 2),
                  0.98 * saturation.Rms(0, 2));
    }

    const Signal leg(*recording, "EMG leg left");
    const auto movements = SavedScoring<TLimbMovementBlock>("n.man");
    EXPECT_GE(movements.Items().size(), 4u);
    for (const TLimbMovementItem& movement : movements.Items())
        EXPECT_GT(leg.Rms(movement.Time(), movement.Duration()), 10 * leg.Rms(0, 5));
}

TEST(MakeNight, MakesTheSameNightAgainButKeepsWhatExists)
{
    const fixtures::Sandbox sandbox;
    ASSERT_EQ(MakeNight({"--minutes", "1", "a.edf"}), 0);
    fixtures::PutFile("b.man", "hours of work");
    // Naming an event file as well must not change the recording.
    ASSERT_EQ(MakeNight({"--minutes", "1", "b.edf", "b.man"}), 0);
    // EXPECT_TRUE keeps a failure from printing both binary files, as EXPECT_EQ would.
    EXPECT_TRUE(FileBytes("a.edf") == FileBytes("b.edf"));
    EXPECT_EQ(FileBytes("b.man"), "hours of work");
}

TEST(MakeNight, WritesPlainRecordingsWithinTheLimits)
{
    const fixtures::Sandbox sandbox;
    // 200 x 256 is 51,200 samples a second, against 5,120 in the accepted run below. Arguments out
    // of range end with 2, a path that cannot be written with 1.
    EXPECT_EQ(MakeNight({"--signals", "200", "--rate", "256", "p.edf"}), 2);
    EXPECT_EQ(MakeNight({"--minutes", "1", "missing/p.edf"}), 1);
    ASSERT_EQ(MakeNight({"--minutes", "2", "--signals", "20", "--rate", "256", "p.edf"}), 0);
    const auto file = TEdfFile::Open("p.edf");
    EXPECT_EQ(file->GetRecordCount(), 120);
    EXPECT_EQ(file->SamplesPerRecord(20), 256);
    // Checks the last signal over the full 120 s; its RMS must lie from 45 to 55.
    EXPECT_NEAR(Signal(*file, "Signal 20").Rms(0, 120), 50, 5);
}

} // namespace
} // namespace somniva
