/*
 * Runs the driver on simulated video cards and checks that each is identified, reaches its power
 * states and gets its registers back. A test builds a TestPc from a card model, in most cases
 * starts the program on it, and then calls the video service or peeks at the card's registers. The
 * Cards table drives the broad tests. The narrower ones change a model's registers, PCI board or
 * BIOS to reach a particular branch, or call the probes directly.
 */
#include "dormivid/detection.h"
#include "dormivid/probes/probes.h"
#include "tests/dormivid/test_pc.h"

#include <gmock/gmock.h>

#include <set>

namespace dormivid {
namespace {

using host::MonitorState;
using pc::CR, pc::GR, pc::SR, pc::Port;
using testing::HasSubstr;

// States is the mask that the service reports: 1 for standby, 2 for suspend, 4 for off. So 7 has
// all three and 6 lacks standby. A mask of 2 reports suspend alone, yet the test of the states
// expects such a card to accept off too.
const struct {
    std::string_view Card, Identity;
    PowerStateMask States;
} Cards[] = {
    {"ahead-v5000b", "AHEAD (V5000B)", 6},
    {"ali-cat64", "Acer Labs (ALi CAT-64)", 7},
    {"ark-2000pv", "ARK Logic (ARK2000PV)", 7},
    {"ati-28800", "ATI (28800-6)", 6},
    {"ati-mach32", "ATI (Mach32 68800-LX)", 7},
    {"ati-mach64", "ATI (Mach64 88800-GX)", 7},
    {"avance-2302", "Avance Logic (ALG2302)", 7},
    {"chips-82c452", "Chips & Tech (C&T 82c452)", 6},
    {"chips-65545", "Chips & Tech (C&T 65545)", 7},
    {"cirrus-5426", "Cirrus Logic (CL-GD5426)", 2},
    {"cirrus-5434", "Cirrus Logic (CL-GD5434)", 7},
    {"cirrus-6420", "Cirrus Logic LCD (CL-GD6420)", 6},
    {"compaq-qvision1280", "Compaq (QVision 1280)", 6},
    {"everex-ev673", "Everex (Ev673 - Trident)", 6},
    {"genoa-gvga", "Genoa (GVGA)", 6},
    {"hualon-86304", "Hualon (HM86304)", 6},
    {"iit-agx016", "IIT (AGX-016)", 6},
    {"matrox-atlas", "Matrox MGA (Atlas)", 6},
    {"mxic-86010", "MXIC (86010)", 6},
    {"ncr-77c32", "NCR (77C32BLT)", 7},
    {"oak-077", "OAK (OTI-077)", 6},
    {"oak-087", "OAK (OTI-087)", 6},
    {"primus-p2000", "Primus (P2000)", 6},
    {"realtek-3106", "RealTek (RTG3106)", 6},
    {"s3-805", "S3 (86c805revC)", 6},
    {"s3-trio64", "S3 (Trio64)", 7},
    {"sierra-falcon64", "Sierra Semiconductor (Falcon/64)", 6},
    {"trident-8800", "Trident (TVGA8800CS)", 6},
    {"trident-9440", "Trident (TGUI9440AGi)", 7},
    {"tseng-et4000", "Tseng Labs (ET4000)", 7},
    {"tseng-w32p", "Tseng Labs (ET4000/W32p rev C)", 7},
    {"umc-85c418", "UMC (UM85c418)", 6},
    {"vga", "Generic VGA (unknown chipset)", 6},
    {"video7-ht209", "Video7 (HT209)", 6},
    {"viper-pci", "Diamond Viper (P9000+W5186 PCI)", 7},
    {"viper-vlb", "Diamond Viper (P9000+W5186 VLB)", 6},
    {"wd-90c31", "Western Digital (WD90C31)", 6},
    {"wd-90c33", "Western Digital (WD90C33)", 2},
    {"weitek-5186", "Weitek (P9000 + 5186)", 6},
};

// The miscellaneous output register, the first two sequencer registers and CRT registers 0 to
// 0x18, 28 values in all. The second sequencer register holds the screen-off bit, so a picture
// left dark shows up as a difference.
std::vector<Byte> Timing(const pc::VideoCard& card)
{
    std::vector<Byte> values{card.Peek(Port(0x3C2)), card.Peek(SR(0)), card.Peek(SR(1))};
    for (Byte index = 0; index <= 0x18; ++index)
        values.push_back(card.Peek(CR(index)));
    return values;
}

// The saver's own tables hold the text timing, so restoring that would prove nothing.
void SetGraphicsTiming(const Hardware& ports)
{
    ports.OutPortByte(0x3C2, 0xE3);
    ports.WriteIndexed(SequencerPort, 0x01, 0x01);
    // Each word holds the index in its low byte and the value in its high byte. The first, 0x0C11,
    // clears bit 7 of register 0x11, which write-protects registers 0 to 7. Without it the writes
    // to 4 to 7 would be lost. The last, 0x8C11, sets the protection again.
    for (const Word pair :
         {0x0C11, 0x5404, 0x8005, 0x0B06, 0x3E07, 0x4009, 0xEA10, 0xDF12, 0xE715, 0x0416, 0x8C11})
        ports.OutPortWord(CrtPort, pair);
}

TEST(Cards, TheProbeOrderIdentifiesEachAsItself)
{
    std::set<std::string_view> families;
    for (const auto& c : Cards) {
        TestPc pc(c.Card);
        EXPECT_EQ(pc.Start({"-n"}), 0) << c.Card;
        EXPECT_THAT(pc.Output, HasSubstr("Video Card: " + std::string(c.Identity) + "\n\n"));
        EXPECT_EQ(pc.Call(0x10, {.AX = 0x4F10}).BX, pc::MakeWord(c.States, 0x10)) << c.Card;
        // The text before the bracket names the family, so two chips of one maker count once,
        // while a maker's LCD line counts separately. A family that the table lacks makes the
        // count below fall short.
        families.insert(c.Identity.substr(0, c.Identity.find('(')));
    }
    EXPECT_EQ(std::ssize(families), FamilyCount);
    EXPECT_EQ(std::size(Cards) + 1, pc::CardModels().size()) << "all but the EGA";
}

TEST(Cards, EachReachesItsStatesAndComesBackWithItsTiming)
{
    const std::pair<Byte, MonitorState> states[] = {
        {1, MonitorState::Standby}, {2, MonitorState::Suspend}, {4, MonitorState::Off}};
    for (const auto& c : Cards) {
        SCOPED_TRACE(c.Card);
        const pc::CardModel model = Model(c.Card);
        TestPc pc(model);
        SetGraphicsTiming(pc.Ports);
        // Taken before the program starts, so that the comparisons also catch a change made during
        // detection.
        const auto timing = Timing(pc.Card);
        // The register that the model names for the chip's own power control, or 0 without one.
        // The 0 keeps the comparison below equal for such cards.
        const auto field = [&] { return model.Power ? pc.Card.Peek(model.Power->Address) : 0; };
        const Byte fieldBefore = field();
        pc.Start({"-n"});

        // First to each state and back, then down through all of them.
        for (const bool wakeInBetween : {true, false}) {
            for (const auto& [state, monitor] : states) {
                // A card without standby must refuse it with 0x014F and leave the timing alone. In
                // both rounds the card is on at this point, so the original timing is the right
                // thing to compare with.
                if (state == 1 && (c.States & 1) == 0) {
                    EXPECT_EQ(pc.SetState(state), 0x014F);
                    EXPECT_EQ(Timing(pc.Card), timing);
                    continue;
                }
                EXPECT_EQ(pc.SetState(state), 0x004F);
                EXPECT_EQ(pc.Card.Monitor(), monitor);
                EXPECT_TRUE(pc.Card.Peek(SR(1)) & 0x20) << "the picture is off";
                // Must change if the model has such a register, and cannot if it has none.
                EXPECT_EQ(field() != fieldBefore, model.Power.has_value()) << "the chip's own way";
                // In the second round the card goes from state to state and wakes only after off.
                // It must then return to the timing from before the first state, not to that of
                // the state it was in last.
                if (!wakeInBetween && state != 4)
                    continue;
                EXPECT_EQ(pc.SetState(0), 0x004F);
                EXPECT_EQ(pc.Card.Monitor(), MonitorState::On);
                EXPECT_EQ(Timing(pc.Card), timing);
                EXPECT_EQ(field(), fieldBefore);
            }
        }
    }
}

// After a change of state the lock register must hold its locked value again, although the chip
// did reach suspend. The third case locks through a plain port without an index, so nothing is
// written to it here and its value comes from the card model.
TEST(Cards, RoutinesLockTheirChipAgain)
{
    const struct {
        std::string_view Card;
        pc::RegisterAddress Lock;
        Byte Locked;
    } cases[] = {{"s3-trio64", SR(0x08), 0x00},
                 {"ncr-77c32", SR(0x05), 0x04},
                 {"tseng-w32p", Port(0x3BF), 0x01}};
    for (const auto& c : cases) {
        TestPc pc(c.Card);
        pc.Start({"-n"});
        if (c.Lock.Index)
            pc.Ports.WriteIndexed(c.Lock.Port, *c.Lock.Index, c.Locked);
        pc.SetState(2);
        EXPECT_EQ(pc.Card.Monitor(), MonitorState::Suspend) << c.Card;
        EXPECT_EQ(pc.Card.Peek(c.Lock), c.Locked) << c.Card;
    }
}

TEST(Cards, ProbesThatFailLeaveTheRegistersAlone)
{
    // A card on which everything is writable and nothing locks fails every lock test halfway.
    pc::CardModel model{.Registers = {{Port(0x3BF), 0x5A}}};
    // Sequencer and graphics registers start at 5, while the CRT registers start at 0x19, which
    // leaves the standard ones to the simulated card. Indexes below 0x19 therefore add CR 0x19
    // repeatedly, with the same value each time.
    for (int index = 0x05; index <= 0xFF; ++index) {
        for (const auto address : {SR(index), GR(index), CR(std::max(index, 0x19))})
            model.Registers.push_back({address, 0x5A});
    }
    for (const auto probe :
         {ProbeWesternDigital, ProbeMXIC, ProbeUMC, ProbeIIT, ProbeTrident, ProbeNCR, ProbeS3,
          ProbeAvance, ProbeAhead, ProbeCirrus, ProbeCirrusLCD, ProbeSierra, ProbeWeitek,
          ProbeCompaq, ProbeARK, ProbeALi}) {
        // A new PC for each probe, so that a register changed by one is not blamed on the next.
        TestPc pc(model);
        Card card(pc.Ports, {});
        EXPECT_FALSE(probe(card));
        for (const pc::RegisterModel& reg : model.Registers)
            EXPECT_EQ(pc.Card.Peek(reg.Address), 0x5A)
                << std::hex << reg.Address.Port << ' ' << int{reg.Address.Index.value_or(0)};
    }
}

TEST(Cards, SistersAreToldApartByTheirRegisters)
{
    // The last member, 0, makes the register keep its value whatever is written to it. A probe
    // that tests for writable bits then finds none.
    const auto fixed = [](pc::RegisterAddress address, Byte value = 0) {
        return pc::RegisterModel{address, value, 0};
    };
    const struct {
        std::string_view Card;
        std::vector<pc::RegisterModel> Changes;
        std::string Chipset;
    } cases[] = {
        {"ati-mach32", {fixed(Port(0xFAEE), 0x00)}, "Mach32 68800-3"},
        {"chips-65545", {fixed({0x3D6, 0}, 0xB7)}, "C&T 64300 WinGine"},
        {"chips-65545", {fixed({0x3D6, 0}, 0x93)}, "C&T 65510"},
        {"chips-65545", {fixed({0x3D6, 0}, 0xE0)}, "Unknown chips"},
        {"cirrus-5426", {fixed(CR(0x27), 0x89)}, "CL-GD5402 (AVGA2)"},
        {"cirrus-5426", {fixed(CR(0x27), 0x8A)}, "CL-GD5420"},
        {"cirrus-5426", {fixed(GR(0x09)), {SR(0x19)}}, "CL-GD6215"},
        {"cirrus-5434", {fixed(CR(0x27), 0x90)}, "CL-GD5434"},
        {"iit-agx016", {fixed({0x216A, 0x71}), fixed({0x216A, 0x6C}, 1)}, "AGX-015"},
        {"ncr-77c32", {fixed(SR(0x08), 0x28)}, "77C22E+"},
        {"oak-077", {{Port(0x3DE), 0x60, 0x1F}}, "unknown chipset"},
        {"s3-805", {fixed(CR(0x36), 0x03)}, "86c801revC"},
        {"s3-805", {fixed(CR(0x30), 0xA1)}, "unknown chipset"},
        {"s3-805", {fixed(CR(0x30), 0x94)}, "86c928revE"},
        {"tseng-w32p", {fixed({0x217A, 0xEC}, 0xB0)}, "ET4000/W32i rev C"},
        {"wd-90c31", {fixed(CR(0x2B))}, "PVGA1A"},
        {"wd-90c31", {fixed(SR(0x07))}, "WD90C00/PVGA1B"},
        {"wd-90c31", {fixed(SR(0x10)), {CR(0x31), 0, 0x90}}, "WD90C20A"},
        {"wd-90c31", {fixed(SR(0x14))}, "WD90C11"},
        {"weitek-5186", {fixed(SR(0x10), 0x50)}, "P9100"},
    };
    for (const auto& c : cases) {
        pc::CardModel model = Model(c.Card);
        // The changes go behind the model's own registers, so the test counts on a later entry for
        // the same address overriding the earlier one.
        model.Registers.insert(model.Registers.end(), c.Changes.begin(), c.Changes.end());
        TestPc pc(model);
        pc.Start({"-n"});
        // The brackets make the whole name count, so that a longer chipset name that contains this
        // one does not pass.
        EXPECT_THAT(pc.Output, HasSubstr(" (" + c.Chipset + ")\n"));
    }
}

TEST(Cards, AViperWithoutAPortBaseKeepsTheGenericMethod)
{
    pc::CardModel model = Model("viper-pci");
    // Without the PCI board no port base can be found. Standby is then refused, though the full
    // model offers it, while off still works.
    model.Pci.reset();
    TestPc pc(model);
    pc.Start({"-n"});
    EXPECT_EQ(pc.SetState(1), 0x014F);
    pc.SetState(4);
    EXPECT_EQ(pc.Card.Monitor(), MonitorState::Off);
}

TEST(Cards, AViperWhoseBiosIsSilentIsNoVgaAtAll)
{
    pc::CardModel model = Model("viper-vlb");
    // With no BIOS text to go by, the program gives up with exit code 254 instead of treating the
    // card as a generic VGA.
    model.Bios.clear();
    EXPECT_EQ(TestPc(model).Start({"-n"}), 254);
}

TEST(Hardware, FindsAPciBoardByEitherMechanismAndSwitchesTheSpaceOff)
{
    for (const int mechanism : {1, 2}) {
        TestPc pc({.Pci = pc::PciBoard{0x1234, 0x5678, mechanism, 255, 15, 0xE8000000, 0x1D400}});
        // One above the board's device number: the vendor alone must not be enough for a match.
        EXPECT_FALSE(pc.Ports.FindPciDevice(0x1234, 0x5679));
        const auto board = pc.Ports.FindPciDevice(0x1234, 0x5678);
        ASSERT_TRUE(board) << mechanism;
        EXPECT_EQ(board->MemoryBase, 0xE8000000);
        // Just the low 16 bits of 0x1D400 remain, as a port address has no more.
        EXPECT_EQ(board->PortBase, 0xD400);
        // Mechanism 1 uses 0xCF8 as a 32-bit register and mechanism 2 as a single byte. Zero there
        // means that the configuration space is closed again after the search.
        EXPECT_EQ(pc.Machine.In(0xCF8, mechanism == 1 ? 4 : 1), 0u);
    }
}

} // namespace

} // namespace dormivid
