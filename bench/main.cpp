// display-bench: how fast a night's signals reach the screen. Each figure is measured in turns
// with its floor, so that their ratio holds on any machine and under any load. The exit code is 1
// when a goal is missed.
#include "platform/dos/files.h"
#include "platform/dos/program.h"
#include "platform/input/window/desktop_window.h"
#include "somniva/display/windows/edf_signal_window.h"
#include "somniva/support/screen/graphics_drivers.h"
#include "somniva/support/screen/graphics_mode.h"
#include "somniva/support/support_units.h"
#include "tools/night/recordings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

using namespace somniva;

// Twenty signals of 256 samples a second for 28800 seconds, at the two bytes a sample that
// ReadRecordByRecord counts on, make 294,912,000 bytes. A window that held the whole night in
// memory would therefore miss the goal of MostMegabytes.
constexpr int Signals = 20, SamplesPerSecond = 256, NightSeconds = 8 * 3600, PageSeconds = 30;
constexpr int Mode1280x1024 = 2;
constexpr double MostMegabytes = 50;

bool goalMissed = false;

class NoScoring : public TDisplayContext {
    TAnalysisWindow* EventWindow() const override { return nullptr; }
    void RedrawOthers(const TSignalWindow&) const override {}
    std::optional<std::string> AutomaticAnalysisFile() const override { return std::nullopt; }
};

// One window over the whole screen, with each signal filling its band as it does after "Add all
// file signals".
class NightOnScreen {
public:
    explicit NightOnScreen(const std::string& path)
        : window(TEdfSignalWindow::Open(context, path, Screen().Bounds()))
    {
        window->EndSeconds = PageSeconds;
        const float band = static_cast<float>(window->Inner.Height()) / Signals;
        for (int signal = 1; signal <= Signals; ++signal) {
            TEdfTrace& trace = window->InsertTrace(std::make_unique<TEdfTrace>(*window));
            trace.SetComponents({signal});
            // The range below is read from the draw buffer, so the data must be drawn first.
            trace.DrawData();
            const TRawRange range = DrawBufferMinMax(*trace.DrawBuffer());
            // The larger swing gets half a band. With a band of 50 pixels and values from -500 to
            // 300 the scale is 25 / 500 = 0.05. The 1 keeps a signal that is flat at zero from
            // dividing by zero.
            trace.Scale = band / 2 / std::max({range.Max, -range.Min, 1});
            // The middle of the band: with bands of 50 pixels, signal 1 sits at 25 and signal 20
            // at 975.
            trace.SetPosition(Round(band * (signal - 0.5)));
            const float quarter = trace.YToValue(trace.Position() - Round(band / 4));
            trace.SetCalibrationLabel(quarter, -quarter);
        }
    }

    void AddFilter(TFilterType type, float hertz)
    {
        for (const auto& trace : window->TraceList()) {
            auto& filters = static_cast<TEdfTrace&>(*trace).Filters;
            filters.emplace_back(type).SetParams({SamplesPerSecond, 1, hertz});
        }
    }

    // From the file to the desktop.
    void Show(int start, int seconds)
    {
        window->StartSeconds = start;
        window->EndSeconds = start + seconds;
        window->DrawAll();
        input::ShowScreen();
    }

private:
    // Declared before the window, since Open is handed it: members are built in this order and
    // destroyed in the reverse one.
    NoScoring context;
    std::unique_ptr<TEdfSignalWindow> window;
};

// The floor for a page. Two opposite corners are written with the colour they already have, so the
// picture stays the same while the touched area spans the whole screen.
void PresentFullFrame()
{
    for (const TPoint corner : {TPoint{0, 0}, {GetMaxX(), GetMaxY()}})
        Screen().PutPixel(corner.X, corner.Y, Screen().GetPixel(corner.X, corner.Y));
    input::ShowScreen();
}

void ReadRecordByRecord(const std::string& path)
{
    host::File file;
    if (dos::OpenFile(file, path, host::OpenMode::Read) != dos::Error::None)
        dos::RunError(dos::Error::DiskRead);
    std::vector<std::byte> record(Signals * SamplesPerSecond * 2);
    // Skips the header, one block for the file and one for each signal, so 21 blocks here.
    std::int64_t offset = (Signals + 1) * EdfHeaderBlockBytes;
    // The 1 merely lets the loop begin; ReadAt then puts the number of bytes read in count. Zero
    // bytes or a nonzero answer ends the loop.
    for (std::size_t count = 1; count > 0 && file.ReadAt(offset, record, count) == 0;)
        offset += count;
}

using Work = std::function<void()>;

double MillisecondsOf(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Needs at least one value. Of 9 sorted values it takes the fifth, of 300 the 151st, so a few slow
// turns hardly move it.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Runs floor and subject back to back in a turn, then divides the median of the subject by that of
// the floor: 12 ms over 5 ms gives 2.4, which meets a goal of 3. A ratio equal to the goal passes
// too.
void Compare(benchmark::State& state, double goal, const Work& floor, const Work& subject)
{
    std::vector<double> floors, figures;
    for ([[maybe_unused]] auto turn : state) {
        floors.push_back(MillisecondsOf(floor));
        figures.push_back(MillisecondsOf(subject));
        // Google Benchmark takes seconds here, and the floor stays out of its figure.
        state.SetIterationTime(figures.back() / 1000);
    }
    const double figure = Median(figures), ratio = figure / Median(floors);
    char label[100];
    std::snprintf(label, sizeof label, "median %.2f ms, floor %.2f ms, ratio %.2f, goal %.2f%s",
                  figure, Median(floors), ratio, goal, ratio <= goal ? "" : "  MISSED");
    state.SetLabel(label);
    // Or-ed in, so that a later benchmark that meets its goal cannot clear an earlier miss.
    goalMissed |= ratio > goal;
}

void WholeNightAgainstReading(benchmark::State& state, const std::string& path)
{
    NightOnScreen night(path);
    Compare(
        state, 4, [&] { ReadRecordByRecord(path); }, [&] { night.Show(0, NightSeconds); });
}

// A turn shows a page not shown before, starting with seconds 30 to 60. The 300 turns end at
// second 9030, well inside the night.
void TurnPages(benchmark::State& state, NightOnScreen& night, double goal)
{
    int page = 0;
    Compare(state, goal, PresentFullFrame, [&] { night.Show(++page * PageSeconds, PageSeconds); });
}

void PageAgainstPresenting(benchmark::State& state, const std::string& path)
{
    NightOnScreen night(path);
    TurnPages(state, night, 3);
}

void FilteredPageAgainstPresenting(benchmark::State& state, const std::string& path)
{
    NightOnScreen night(path);
    night.AddFilter(ftHighPass, 0.3f);
    night.AddFilter(ftLowPass, 35);
    TurnPages(state, night, 5);
}

// The goal is that they cost the same; the rest is room for noise.
void LastPageAgainstFirst(benchmark::State& state, const std::string& path)
{
    NightOnScreen night(path);
    Compare(
        state, 1.15, [&] { night.Show(0, PageSeconds); },
        [&] { night.Show(NightSeconds - PageSeconds, PageSeconds); });
}

void Register(const char* name, void (*measure)(benchmark::State&, const std::string&), int turns,
              const std::string& path)
{
    benchmark::RegisterBenchmark(name, measure, path)
        ->Iterations(turns)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// VmHWM is the peak resident size in kB, which does not fall when memory is freed. Where the field
// is not found the result is 0.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void OpenScreen()
{
    InitSupportUnits();
    input::UseDesktopWindow("display-bench", input::VideoModes::All);
    InstallVesa16Driver();
    int driver = Vesa16DriverNo, mode = Mode1280x1024;
    InitGraphics(driver, mode);
    EnableSoftCursor();
    dos::AddExitProc(CloseGraphics);
    WaitForEvent({});
}

std::string WriteNight()
{
    const std::string path = std::filesystem::temp_directory_path() /
                             ("somniva-bench-" + std::to_string(std::random_device()()) + ".edf");
    // Registered before the writing, so that a half-written file is removed too. The path is
    // captured by value, because the local is gone once this function has returned.
    dos::AddExitProc([path] { std::remove(path.c_str()); });
    if (!night::WriteRecording(path,
                               night::PlainRecording(Signals, SamplesPerSecond, NightSeconds))) {
        std::fprintf(stderr, "display-bench: cannot write %s\n", path.c_str());
        dos::Halt(1);
    }
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    dos::StartProgram(argc, argv);
    OpenScreen();
    // Taken before the night is written: a peak read later would include that work.
    const double emptyScreen = PeakMegabytes();

    const std::string path = WriteNight();
    Register("WholeNight/Reading", WholeNightAgainstReading, 9, path);
    Register("Page/Presenting", PageAgainstPresenting, 300, path);
    Register("FilteredPage/Presenting", FilteredPageAgainstPresenting, 300, path);
    Register("LastPage/FirstPage", LastPageAgainstFirst, 300, path);
    benchmark::RunSpecifiedBenchmarks();

    const double peak = PeakMegabytes();
    std::printf("Most memory resident: %.1f MB, floor %.1f MB with an empty screen, goal %.0f%s\n",
                peak, emptyScreen, MostMegabytes, peak <= MostMegabytes ? "" : "  MISSED");
    dos::Halt(goalMissed || peak > MostMegabytes ? 1 : 0);
}
