/*
 * Runs the saver's whole start in the test's own process and checks exit code and printed text
 * against tables of arguments. Each row builds a fresh TestPc with the named card, so a copy that
 * one row left resident cannot affect the next. Start() keeps what was printed in Output.
 */
#include "dormivid/cpu_type.h"
#include "dormivid/resident/installation.h"
#include "tests/dormivid/test_pc.h"

#include <gmock/gmock.h>

namespace dormivid {
namespace {

using Arguments = std::vector<std::string>;
using testing::EndsWith, testing::HasSubstr, testing::StartsWith;

// Delays add up over the states the card can reach. For 2, 5 and 15 the S3 gets 2, 2 + 5 = 7 and 7
// + 15 = 22 minutes; the plain VGA loses standby together with its 2 minutes and gets 5 and 20.
TEST(CommandLine, ShowsWhenEachStateIsReached)
{
    const auto lines = [](int standby, int suspend, int off) {
        std::string text = "Installing for the following states:\n";
        for (const auto& [name, minutes] :
             {std::pair{"STAND BY", standby}, {"SUSPEND ", suspend}, {"OFF     ", off}}) {
            // A negative number stands for a state that must not be listed.
            if (minutes >= 0)
                text +=
                    std::string("  ") + name + " - after " + std::to_string(minutes) + " mins\n";
        }
        return text;
    };
    // After a negative delay the later states drop out too, as in 2, -1, 15. "soon" counts as 0,
    // so off falls on suspend's 7 minutes, and large values stop at 32767, which puts off at
    // 65534.
    const struct {
        std::string_view Card;
        Arguments Given;
        std::string Ending;
    } cases[] = {
        {"s3-trio64", {"2", "5", "15"}, lines(2, 7, 22)},
        {"s3-trio64", {"5", "15"}, lines(-1, 5, 20)},
        {"vga", {"2", "5", "15"}, lines(-1, 5, 20)},
        {"wd-90c33", {"5", "15"}, lines(-1, 5, -1)},
        {"vga", {"5", "-1"}, lines(-1, 5, -1)},
        {"vga", {"5", "-2"}, lines(-1, 5, -1)},
        {"s3-trio64", {"2", "-1", "15"}, lines(2, -1, -1)},
        {"vga", {" +7min", "soon"}, lines(-1, 7, 7)},
        {"vga", {"65536", "99999999999999999999"}, lines(-1, 32767, 65534)},
        {"vga", {"/N", "1"}, "\n\nInstalling only VBE/PM support.\n"},
    };
    for (const auto& c : cases) {
        TestPc pc(c.Card);
        EXPECT_EQ(pc.Start(c.Given), 0);
        EXPECT_THAT(pc.Output, StartsWith("DORMIVID(tm) - DOS DPMS Screen Saver Utility\n"));
        EXPECT_THAT(pc.Output, EndsWith(c.Ending));
    }
}

TEST(CommandLine, AnswersWhatItCannotReadWithTheUsage)
{
    // One number is too few, four are too many, and -1 is refused in first place though later
    // places accept it.
    const Arguments cases[] = {
        {},     {"5"},   {"1", "2", "3", "4"}, {"-x", "1", "2"}, {"--n"}, {"-"},
        {"-:"}, {"-nx"}, {"-n", "-s"},         {"-1", "5", "15"}};
    for (const Arguments& given : cases) {
        TestPc pc("vga");
        EXPECT_EQ(pc.Start(given), 1) << testing::PrintToString(given);
        EXPECT_THAT(pc.Output, HasSubstr("\n\nUsage: DORMIVID [-unsc] "));
        EXPECT_FALSE(IsResident(pc.Machine));
    }
}

TEST(CommandLine, SwitchesForceListAndUnload)
{
    // The number of -s or -c may be attached or follow as the next argument. Zero lists the valid
    // numbers and ends with 1, while 30, one past the last card listed, ends with 254.
    const struct {
        std::string_view Card;
        Arguments Given;
        int ExitCode;
        std::string Text;
    } cases[] = {
        {"vga", {"-ns12", "-C", "17"}, 0, "S3 (Vision 864)"},
        {"vga", {"-n", "-s12", "-c99"}, 0, "S3 (unknown chipset)"},
        {"s3-trio64", {"-n", "/s29", "/c2"}, 0, "Generic VGA (unknown chipset)"},
        {"tseng-w32p", {"-ns10"}, 0, "Tseng Labs (ET3000)"}, // forced, it is never unlocked
        {"vga", {"-ns30"}, 254, "VGA or SuperVGA video card not detected.\n"},
        {"ega", {"5", "15"}, 254, "VGA or SuperVGA video card not detected.\n"},
        {"vga", {"/S0"}, 1, "Unknown SuperVGA chip. Valid values are:\n\n  1: ATI\n  2: AHEAD\n"},
        {"vga", {"-s0"}, 1, " 28: Matrox MGA\n 29: Generic VGA\n"},
        {"mxic-86010", {"-c0"}, 1, "Valid values for 'MXIC' are:\n\n  1: 86000\n  2: 86010\n"},
        {"vga", {"-s2", "-c0"}, 1, "for 'AHEAD' are:\n\n  1: V5000A\n"},
        {"ega", {"-c0"}, 1, "for 'Invalid SuperVGA id!' are:\n\n"},
        {"vga", {"-nu"}, 0, "DORMIVID(tm) cannot be unloaded from memory\n"},
    };
    for (const auto& c : cases) {
        TestPc pc(c.Card);
        EXPECT_EQ(pc.Start(c.Given), c.ExitCode) << c.Text;
        EXPECT_THAT(pc.Output, HasSubstr(c.Text));
    }
}

TEST(CommandLine, NeedsAtLeastAn80386)
{
    // Type 4 is the lowest that may load the saver. Type 6 is reached by two routes, the
    // changeable flags and the signature.
    const std::pair<pc::Processor, int> cases[] = {
        {{.PushesStackPointerUnchanged = false, .MasksShiftCount = false}, 0},
        {{.PushesStackPointerUnchanged = false}, 1},
        {{.DescriptorTableSixthByte = 0xFF, .MachineStatusWord = 1}, 3},
        {{.ChangeableFlags = 0}, 4},
        {{.ChangeableFlags = 0, .MachineStatusWord = 1}, 5},
        {{.ChangeableFlags = pc::AlignmentCheckFlag}, 6},
        {{.Signature = 0x0483}, 6},
        {{}, 8},
    };
    for (const auto& [cpu, type] : cases) {
        EXPECT_EQ(CpuType(cpu), type);
        TestPc pc("vga");
        pc.Cpu = cpu;
        EXPECT_EQ(pc.Start({"-n"}), type < 4 ? 1 : 0);
        EXPECT_EQ(pc.Output.ends_with("this machine - sorry\n"), type < 4);
    }
}

} // namespace

} // namespace dormivid
