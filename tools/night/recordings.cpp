/*
 * Builds invented recordings whose samples are computed one at a time, when asked for. For a
 * night, the plan becomes one timeline that all channels share. Sample n is turned into a time,
 * the timeline gives the body's state then, and the channel's source makes a physical value of it,
 * which is scaled to digital steps. Sources hold filters and random generators that move on by one
 * sample per call, so samples must be asked for once each and in order. The plain recording needs
 * no plan and is just filtered noise.
 */
#include "tools/night/recordings.h"

#include "tools/night/timeline.h"
#include "tools/night/waveforms.h"

#include <algorithm>
#include <memory>

namespace night {
namespace {

using somniva::EpochSeconds;

// With these rates an epoch of all signals just fits a record.
constexpr int FastRate = 128;
// Seven channels at 128, two at 64, three at 16 and one at 1 give 1073 samples a second, or 32190
// in 30 s.
constexpr int EyeRate = 64;
constexpr int BreathRate = 16;

// A signal's next physical value.
using Source = std::function<double(double time, const Moment& moment)>;

// Microvolts, as standard deviations.
struct StageLook {
    somniva::TSleepStage Stage;
    double Delta, Theta, Alpha, Beta, Chin;
};
// Each stage that a plan can hold needs a row here, since LookOf dereferences its search result.
constexpr StageLook Looks[] = {
    {'W', 4, 4, 16, 5, 16},    {'1', 7, 12, 4, 3, 9},    {'2', 13, 11, 3, 2, 6},
    {'3', 32, 11, 3, 2, 5},    {'4', 55, 11, 2, 1.5, 5}, {'R', 6, 10, 4, 3, 1.5},
    {'M', 60, 20, 15, 30, 60},
};

// An arousal borrows the row of W but leaves moment.Stage alone: in stage 2 it brings alpha and
// chin tone and stops the spindles, while code that reads Stage itself still sees sleep.
const StageLook& LookOf(const Moment& moment)
{
    return *std::ranges::find(Looks, moment.Aroused ? 'W' : moment.Stage, &StageLook::Stage);
}

// The spindle and the K-complex of stage 2, which both sides of the head show at the same time.
double Transients(double time)
{
    constexpr int Slot = 10;
    const int slot = static_cast<int>(time / Slot);
    // Seeding with the slot number lets separate channels find the same events without shared
    // state. At 37 s the slot is 3, covering 30 to 40 s. The latest K-complex ends 8.5 + 0.35 +
    // 0.7 = 9.55 s into its slot, so the slot's end cuts nothing off.
    Random random(slot);
    const double spindle = slot * Slot + random.Between(0, 4);
    const double complex = slot * Slot + random.Between(5.5, 8.5);
    const double envelope = Swell(time, spindle, random.Between(0.9, 1.6));
    const double size = random.Chance(0.3) ? 85 : 0;
    return (envelope > 0 ? 32 * envelope * Wave(13 * time) : 0) +
           size * (0.7 * Swell(time, complex + 0.35, 0.7) - Swell(time, complex, 0.35));
}

double Hum(double time)
{
    // Depends on time alone, and Eeg adds it outside `strength`, so it is equal in C3, C4 and A2
    // and cancels in a difference.
    return 4 * Wave(std::fmod(50 * time, 1));
}

Source Eeg(int seed, double strength)
{
    // Uses the four seeds from `seed` on, so callers must keep theirs at least four apart. The
    // filters are tuned for FastRate and give wrong frequencies at another rate.
    return [=, delta = Rhythm(1.1, 0.9, FastRate, seed), theta = Rhythm(5.5, 3, FastRate, seed + 1),
            alpha = Rhythm(10, 0.7, FastRate, seed + 2), beta = Rhythm(22, 14, FastRate, seed + 3),
            slow = Glide(0.7, FastRate),
            fast = Glide(0.2, FastRate)](double time, const Moment& moment) mutable {
        const StageLook& look = LookOf(moment);
        const double brain = slow.Towards(look.Delta) * delta() + look.Theta * theta() +
                             fast.Towards(look.Alpha) * alpha() + look.Beta * beta() +
                             (look.Stage == '2' ? Transients(time) : 0);
        return strength * brain + Hum(time);
    };
}

// Both eyes follow one gaze, which their electrodes see with opposite signs: jerks when awake and
// in REM, slow rolling in stage 1.
Source Eog(int seed, double side)
{
    // The dice have a fixed seed and both eyes draw from them in the same order, which gives both
    // the same gaze; only the delta noise differs by `seed`.
    return
        [=, dice = Random(20), gaze = 0.0, eye = Glide(0.04, EyeRate), rolling = Glide(1, EyeRate),
         delta = Rhythm(1.1, 0.9, EyeRate, seed)](double time, const Moment& moment) mutable {
            const double jerksPerSecond = moment.Stage == 'R' ? 0.7 : moment.Stage == 'W' ? 0.3 : 0;
            // At 64 samples a second a jerk decays to about a fifth within one second, and is set
            // to 0 once negligible.
            gaze *= std::fabs(gaze) < 0.01 ? 0 : 0.975;
            if (dice.Chance(jerksPerSecond / EyeRate))
                gaze = dice.Between(-150, 150);
            const double roll = rolling.Towards(moment.Stage == '1' ? 55 : 0) * Wave(0.23 * time);
            return side * (eye.Towards(gaze) + roll) + 0.4 * LookOf(moment).Delta * delta();
        };
}

Source Noise(int seed, std::function<double(double, const Moment&)> strength)
{
    return [=, random = Random(seed), glide = Glide(0.05, FastRate)](double time,
                                                                     const Moment& moment) mutable {
        // The sum of two draws has variance 2; the factor 0.707 brings the deviation back to 1, so
        // `strength` is the deviation in the channel's unit.
        return glide.Towards(strength(time, moment)) * (random.Noise() + random.Noise()) * 0.707;
    };
}

// About fourteen breaths a minute; positive while breathing in.
double Breath(double time)
{
    // The slow inner wave shifts the phase, so the rate drifts between about 11 and 18 breaths a
    // minute. Airflow, belts and snoring stay in step because they all use this function.
    return Wave(0.24 * time + 0.4 * Wave(time / 47));
}

Source Breathing(int seed, std::function<double(const Moment&)> depth)
{
    // The fixed seed 30 gives airflow and both belts the same changes of depth; `seed` affects
    // only the sensor noise.
    return [=, glide = Glide(0.4, BreathRate), unrest = Rhythm(0.02, 0.05, BreathRate, 30),
            random = Random(seed)](double time, const Moment& moment) mutable {
        return 45 * glide.Towards(depth(moment)) * (1 + 0.08 * unrest()) * Breath(time) +
               0.4 * random.Noise();
    };
}

double ChinTone(double, const Moment& moment)
{
    return LookOf(moment).Chin;
}

double LegTone(double, const Moment& moment)
{
    return moment.Kicking ? 55 : moment.Stage == 'M' ? 15 : 2;
}

double Loudness(double time, const Moment& moment)
{
    // Multiplying by airflow nearly silences an apnea (0.03) and makes the deep breaths after it
    // louder (1.6).
    const double snoring = moment.Snoring * moment.Airflow;
    return 0.7 + (snoring > 0 ? 25 * snoring * std::max(0.0, Breath(time)) : 0);
}

struct Channel {
    const char *Label, *Transducer;
    int Rate;
    const char* Dimension;
    double Minimum, Maximum;
    Source Value;
};

std::vector<Channel> Channels()
{
    const char* const cup = "AgAgCl electrode";
    const char* const belt = "Inductive belt";
    const auto airflow = [](const Moment& m) { return m.Airflow; };
    // A negative depth turns the chest's wave upside down against the belly's.
    const auto chest = [](const Moment& m) { return m.Obstructed ? -m.Effort : m.Effort; };
    const auto belly = [](const Moment& m) { return m.Effort; };
    const auto saturation = [](double, const Moment& m) { return m.Saturation; };
    return {
        {"EEG C3", cup, FastRate, "uV", -500, 500, Eeg(100, 1)},
        {"EEG C4", cup, FastRate, "uV", -500, 500, Eeg(110, 1)},
        {"EEG A2", cup, FastRate, "uV", -500, 500, Eeg(120, 0.15)},
        {"EOG left", cup, EyeRate, "uV", -500, 500, Eog(21, 1)},
        {"EOG right", cup, EyeRate, "uV", -500, 500, Eog(22, -1)},
        {"EMG chin", cup, FastRate, "uV", -250, 250, Noise(40, ChinTone)},
        {"EMG leg left", cup, FastRate, "uV", -250, 250, Noise(41, LegTone)},
        {"EMG leg right", cup, FastRate, "uV", -250, 250, Noise(42, LegTone)},
        {"Snoring", "Microphone", FastRate, "%", -100, 100, Noise(43, Loudness)},
        {"Airflow", "Thermistor", BreathRate, "%", -100, 100, Breathing(31, airflow)},
        {"Thorax", belt, BreathRate, "%", -100, 100, Breathing(32, chest)},
        {"Abdomen", belt, BreathRate, "%", -100, 100, Breathing(33, belly)},
        {"SaO2", "Pulse oximeter", 1, "%", 0, 100, saturation},
    };
}

Signal Digitised(Channel channel, std::shared_ptr<const Timeline> timeline)
{
    // Digital 0 is physical 0.
    constexpr int FullScale = 2000;
    // An EEG channel with maximum 500 gets 4 steps per microvolt, so 50 uV is stored as 200; SaO2
    // gets 20 steps per percent.
    const double steps = FullScale / channel.Maximum;
    const auto sample = [=](std::int64_t n) {
        const double time = static_cast<double>(n) / channel.Rate;
        return steps * channel.Value(time, timeline->At(time));
    };
    return {.Label = channel.Label,
            .SamplesPerRecord = channel.Rate * EpochSeconds,
            .Sample = sample,
            .Dimension = channel.Dimension,
            .PhysicalMinimum = channel.Minimum,
            .PhysicalMaximum = channel.Maximum,
            .DigitalMinimum = somniva::Round(steps * channel.Minimum),
            .DigitalMaximum = FullScale,
            .Transducer = channel.Transducer};
}

} // namespace

Recording NightRecording(const NightPlan& plan)
{
    // The samplers share ownership of the timeline, so it outlives this function; the plan is not
    // needed after it.
    const auto timeline = std::make_shared<const Timeline>(plan);
    Recording recording = {.Records = plan.Epochs,
                           .RecordSeconds = EpochSeconds,
                           .RecordingId = "Demonstration night (synthetic signals)"};
    for (Channel& channel : Channels())
        recording.Signals.push_back(Digitised(std::move(channel), timeline));
    return recording;
}

Recording PlainRecording(int signals, int samplesPerSecond, int seconds)
{
    Recording recording = {.Records = seconds};
    for (int s = 1; s <= signals; ++s) {
        // Frequencies repeat after 20 signals, from 1/128 to 20/128 of the rate. At 128 samples a
        // second, signal 1 has 2 Hz, signal 19 has 20 Hz and signal 20 has 1 Hz.
        const double hertz = samplesPerSecond * (1 + s % 20) / 128.0;
        recording.Signals.push_back(
            {.Label = "Signal " + std::to_string(s),
             .SamplesPerRecord = samplesPerSecond,
             .Sample = [rhythm = Rhythm(hertz, hertz / 4, samplesPerSecond, s)](
                           std::int64_t) mutable { return 50 * rhythm(); }});
    }
    return recording;
}

} // namespace night
