// make-night: writes an invented night to try SOMNIVA on, or a plain recording to measure it with.
#include "platform/dos/files.h"
#include "platform/dos/real_numbers.h"
#include "somniva/recording/edf_header.h"
#include "tools/night/recordings.h"

#include <cstdio>

namespace {

constexpr const char* Usage =
    "Usage: make-night [--minutes N] RECORDING [SCORINGS [AUTOMATIC]]\n"
    "       make-night [--minutes N] --signals N --rate N RECORDING\n"
    "\n"
    "Writes a night of N minutes (480 unless given) as an EDF file, its scorings as an event\n"
    "file, and an automatic analysis to import as another. With --signals and --rate the\n"
    "recording holds that many plain signals instead. A file that exists is left as it is.\n";

struct Options {
    // 0 stands for a switch that was not given, which works because SetSwitch accepts nothing
    // below 1.
    int Minutes = 480, Signals = 0, Rate = 0;
    std::vector<std::string> Files;
};

// Each switch with the option it sets and its largest value. A new number switch needs only a row
// here and a member in Options.
constexpr struct {
    std::string_view Name;
    int Options::*Value;
    int Most;
} Switches[] = {
    {"--minutes", &Options::Minutes, 7 * 24 * 60},
    {"--signals", &Options::Signals, somniva::MaxEdfSignals},
    {"--rate", &Options::Rate, somniva::MaxEdfRecordSamples},
};

bool SetSwitch(Options& options, std::string_view name, std::string_view text)
{
    // Text that is not a number becomes 0 and is refused below like any value out of range.
    const int value = dos::ParseInteger(text).value_or(0);
    for (const auto& known : Switches) {
        if (known.Name == name && value >= 1 && value <= known.Most) {
            options.*known.Value = value;
            return true;
        }
    }
    return false;
}

// Switches and file names may come in any order, and a repeated switch keeps its last value.
// Returns nothing if the arguments do not fit together.
std::optional<Options> Parse(std::span<char*> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        // Steps past the argument, so next is at the value of a switch, or at the end if the value
        // is missing.
        const std::string argument = *next++;
        if (!argument.starts_with('-'))
            options.Files.push_back(argument);
        else if (next == arguments.end() || !SetSwitch(options, argument, *next++))
            return std::nullopt;
    }
    const bool plain = options.Signals > 0;
    // Signals and rate must come together or not at all. Their product is limited as well, since
    // two values that are each allowed can be too much for one record. Plain signals have no
    // scorings, hence the single file.
    const bool sound = plain == (options.Rate > 0) &&
                       options.Signals * options.Rate <= somniva::MaxEdfRecordSamples &&
                       !options.Files.empty() && options.Files.size() <= (plain ? 1u : 3u);
    return sound ? std::optional(options) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace night;

    const auto options = Parse({argv + 1, argv + argc});
    if (!options) {
        std::fputs(Usage, stderr);
        return 2;
    }
    // Made for plain signals too, as the writers below refer to it.
    const NightPlan plan = PlanNight(options->Minutes);
    const Recording recording =
        options->Signals > 0
            ? PlainRecording(options->Signals, options->Rate, options->Minutes * 60)
            : NightRecording(plan);
    // In the order of the file names on the command line. Parse lets through at most three names,
    // so the index below stays inside the array.
    const std::function<bool(const std::string&)> writers[] = {
        [&](const auto& path) { return WriteRecording(path, recording); },
        [&](const auto& path) { return WriteScorings(path, recording, ManualScorings(plan)); },
        [&](const auto& path) {
            return WriteScorings(path, recording, AutomaticAnalysis(plan), "Automatic analysis");
        },
    };
    for (std::size_t n = 0; n < options->Files.size(); ++n) {
        const std::string& path = options->Files[n];
        // Somebody may have scored in it since.
        if (dos::FindEntry(path)) {
            // A kept file does not stop the others. The plan comes from a fixed seed, so with the
            // same minutes missing scorings can be added later.
            std::printf("make-night: keeping %s\n", path.c_str());
        } else if (!writers[n](path)) {
            // Files written before this one stay.
            std::fprintf(stderr, "make-night: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
