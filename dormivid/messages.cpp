/*
 * Writes the saver's longer texts to whatever stream the caller passes. The two lists share
 * PrintListEntry, which counts from one although the tables behind them count from zero.
 * PrintUsage puts the banner before its text, while the lists and the card line come without it.
 */
#include "dormivid/messages.h"

#include "release/release_info.h"

#include <iomanip>

namespace dormivid {
namespace {

// A raw string, so its line breaks and spacing are printed as they stand here.
constexpr std::string_view Usage =
    R"(Usage: DORMIVID [-unsc] [STANDBY delay] <SUSPEND delay> <OFF delay>

The delay values passed on the command line specify how long DORMIVID will
wait until each of the specified states is enabled. Note that each delay is
cumulative. That is the time to reach the OFF state is the total delay for
the STANDBY, SUSPEND and OFF states. All delay times are specified in
minutes.

The STANDBY delay value is optional since many monitors do not support it.
Leaving it out will cause that state to be skipped. Note also that you can
set the off delay to -1 to disable this state as it can cause problems on
older VGA cards.

Options are:
    -u    - Unload DORMIVID from memory
    -n    - Disable screen saver and load only VBE/PM interface
    -s<x> - Force detection of SuperVGA (-s0 for list)
    -c<x> - Force detection of SuperVGA chipset (-c0 for list)
)";

void PrintListEntry(std::ostream& out, int index, std::string_view name)
{
    // The width holds for the number alone. Index 0 prints as 1 with a space in front, and index 9
    // as 10, so the colons line up.
    out << ' ' << std::setw(2) << index + 1 << ": " << name << '\n';
}

} // namespace

void PrintBanner(std::ostream& out)
{
    using namespace release;
    out << "DORMIVID(tm) - DOS DPMS Screen Saver Utility\n"
        << "               Release " << ReleaseMajor() << '.' << ReleaseMinor() << " ("
        << ReleaseDate() << ")\n\n"
        << ReleaseNotice() << "\n\n";
}

void PrintUsage(std::ostream& out)
{
    PrintBanner(out);
    out << Usage;
}

void PrintFamilies(std::ostream& out)
{
    out << "Unknown SuperVGA chip. Valid values are:\n\n";
    for (int i = 0; i < FamilyCount; ++i)
        PrintListEntry(out, i, SuperVGAName(SuperVGAFamily{i}));
}

void PrintChipsets(std::ostream& out, SuperVGAFamily family)
{
    out << "Unknown SuperVGA chipset ID. Valid values for '" << SuperVGAName(family)
        << "' are:\n\n";
    // The first index without a name ends the list, so a family's names must follow each other
    // without a gap.
    for (int i = 0; const auto name = ChipsetName(family, i); ++i)
        PrintListEntry(out, i, *name);
}

void PrintVideoCard(std::ostream& out, SuperVGAChip chip)
{
    // An index that has no name is still printed, as "unknown chipset".
    out << "Video Card: " << SuperVGAName(chip.Family) << " ("
        << ChipsetName(chip.Family, chip.Chipset).value_or("unknown chipset") << ")\n\n";
}

} // namespace dormivid
