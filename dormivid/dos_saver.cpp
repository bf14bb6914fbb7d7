/*
 * Runs one start of the DOS program: it refuses unsuitable machines, applies the switches, and
 * then unloads the resident part, prints a list or installs. Switches only fill in members, which
 * the installation reads later, so parsing has to be finished first. The installation detects the
 * card before it reads the delays, because the card's states decide which delays count. Every way
 * out is an Outcome, and only a successful installation puts a segment in it.
 */
#include "dormivid/dos_saver.h"

#include "dormivid/cpu_type.h"
#include "dormivid/detection.h"
#include "dormivid/messages.h"
#include "dormivid/option_reader.h"
#include "dormivid/resident/installation.h"
#include "platform/pc/multiplex.h"

namespace dormivid {
namespace {

class DosSaver {
public:
    DosSaver(std::span<const std::string> arguments, const Computer& computer, std::ostream& out)
        : options(arguments), computer(computer), hardware(computer.Bus), out(out)
    {
    }

    Outcome Run()
    {
        if (RefuseOldProcessor() || RefuseWindowsDosBox())
            return {ExitRefused};
        if (const auto exitCode = ParseOptions())
            return {*exitCode};
        const std::size_t delays = options.Rest().size();
        // Two delays stand for Suspend and Off, and a third goes in front for Standby. With VBE/PM
        // alone their number doesn't matter, as they are not read.
        if (!vbePmOnly && delays != 2 && delays != 3) {
            PrintUsage(out);
            return {ExitRefused};
        }
        return Install();
    }

private:
    bool RefuseOldProcessor() const
    {
        // The processor codes rise with the generations, so an 80386 in protected mode, which
        // gives 5, passes as well.
        if (CpuType(computer.Cpu) >= Cpu80386)
            return false;
        out << "This program contains i386 specific instructions, and will not work on\n"
               "this machine - sorry\n";
        return true;
    }

    bool RefuseWindowsDosBox() const
    {
        if (!pc::Windows3IsRunning(computer.Bus))
            return false;
        out << "This program cannot be run in a Windows 3.1 DOS box\n";
        return true;
    }

    // An answer is the exit code of a switch that ends the program.
    std::optional<int> ParseOptions()
    {
        for (;;) {
            const Option option = options.NextOption("UuNnS:s:C:c:");
            if (option.What == Option::NoMoreSwitches)
                return std::nullopt;
            // Switches take effect from left to right, and the first one that ends the program
            // stops the reading. A chipset list therefore follows a family only if that was given
            // earlier on the line.
            if (const auto exitCode = Apply(option))
                return exitCode;
        }
    }

    std::optional<int> Apply(const Option& option)
    {
        const int number = NumberOf(option.Value); // the lists count from 1
        switch (option.Letter) {
        case 'n': vbePmOnly = true; return std::nullopt;
        case 'u':
            // The exit code is the same either way; only the text tells whether the unloading
            // worked.
            out << (UnloadResident(computer.Bus) ? "DORMIVID(tm) unloaded from memory\n"
                                                 : "DORMIVID(tm) cannot be unloaded from memory\n");
            return ExitDone;
        case 's':
            // For example, 1 becomes 0, which is ATI, and 0 becomes Unknown and asks for the list.
            // Other numbers are not checked here, so the family may lie outside the enumeration.
            chip.Family = SuperVGAFamily{number - 1};
            if (number != 0)
                return std::nullopt;
            PrintFamilies(out);
            break;
        case 'c':
            chip.Chipset = number - 1;
            if (number != 0)
                return std::nullopt;
            ListChipsets();
            break;
        default: PrintUsage(out);
        }
        return ExitRefused;
    }

    void ListChipsets()
    {
        chip.Chipset = 0; // only the family is wanted
        // A valid family from an earlier switch is listed without touching the hardware. Otherwise
        // detection may fill in the family; its result is not needed.
        if (!IsValid(chip.Family))
            DetectSuperVGA(hardware, chip);
        PrintChipsets(out, chip.Family);
    }

    // Leaves out the states that the card lacks.
    SaverSettings ReadDelays(PowerStateMask supported) const
    {
        // Run has made sure of two or three delays, without which the index below would wrap
        // round. Counting from the end finds Suspend in both forms: it is 10 in "10 15" and in "5
        // 10 15".
        const auto delays = options.Rest();
        SaverSettings settings{.Suspend = NumberOf(delays[delays.size() - 2])};
        if (delays.size() == 3 && Contains(supported, PowerState::Standby))
            settings.Standby = NumberOf(delays.front());
        if (Contains(supported, PowerState::Off))
            settings.Off = NumberOf(delays.back());
        return settings;
    }

    void PrintStates(const SaverSettings& settings) const
    {
        if (settings.VbePmOnly) {
            out << "Installing only VBE/PM support.\n";
            return;
        }
        out << "Installing for the following states:\n";
        // Each delay counts from the state before, but the user is shown the time since the start:
        // 5, 10 and 15 are printed as 5, 15 and 30. A negative delay is neither printed nor added.
        int total = 0;
        const auto print = [&](std::string_view state, int delay) {
            if (delay >= 0)
                out << "  " << state << " - after " << (total += delay) << " mins\n";
        };
        print("STAND BY", settings.Standby);
        print("SUSPEND ", settings.Suspend);
        // The way to Off leads through Suspend.
        if (settings.Suspend >= 0)
            print("OFF     ", settings.Off);
    }

    Outcome Install()
    {
        // A null `Own` means that an earlier start is still in place. This test also guards the
        // dereference in the call of InstallResident.
        if (!computer.Own || IsResident(computer.Bus)) {
            out << AlreadyLoadedLine;
            return {ExitAlreadyLoaded};
        }
        // Whatever the switches have put into `chip` is kept, and detection finds the rest.
        const auto method = DetectSuperVGA(hardware, chip);
        if (!method) {
            out << "VGA or SuperVGA video card not detected.\n";
            return {ExitNoVga};
        }
        PrintBanner(out);
        PrintVideoCard(out, chip);
        const SaverSettings settings =
            vbePmOnly ? SaverSettings{.VbePmOnly = true} : ReadDelays(method->SupportedPowerStates);
        PrintStates(settings);

        // The prefix goes to the caller, which has to stay resident with it. An empty answer means
        // that the program did not fit.
        if (const auto prefix = InstallResident(*computer.Own, *method, settings))
            return {ExitDone, prefix};
        out << "ERROR: Could not install correctly - internal buffers too small!\n"
               "       Please report this problem to have it rectified promptly.\n";
        return {ExitBufferTooSmall};
    }

    OptionReader options;
    const Computer& computer;
    Hardware hardware;
    std::ostream& out;
    // Unknown until a switch or the detection fills it in.
    SuperVGAChip chip;
    bool vbePmOnly = false;
};

} // namespace

Outcome DosSaverMain(std::span<const std::string> arguments, const Computer& computer,
                     std::ostream& out)
{
    return DosSaver(arguments, computer, out).Run();
}

} // namespace dormivid
