/*
 * Tests dormivid as a real process that stays in the background and is reached through its socket.
 * ResidentSaver starts one, Dormivid() runs further commands against it, and RemoteMachine reads
 * and writes its memory and raises interrupts in it. The tests compare the modelled power state
 * with the blanking of a virtual X display and wait where the processes need time. A display is
 * declared before the saver that uses it, so that the saver goes first.
 */
#include "platform/pc/dpmi.h"
#include "platform/pc/residency/remote_machine.h"
#include "platform/pc/vbe_bios.h"
#include "tests/fixtures/e2e/virtual_display.h"
#include "tests/fixtures/e2e/wait.h"
#include "tests/fixtures/resident/resident_saver.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <list>
#include <unistd.h>

namespace {

using namespace fixtures;
using testing::EndsWith, testing::HasSubstr;
namespace fs = std::filesystem;

constexpr int On = 0, Suspend = 2, Off = 4;

Outcome Dormivid(CommandLine arguments)
{
    arguments.insert(arguments.begin(), BuiltProgram("dormivid"));
    return RunProgram(arguments);
}

pc::Registers SetStateCall(int state)
{
    return {.AX = 0x4F10, .BX = pc::MakeWord(state, 0x01)};
}

class Resident : public testing::Test {
protected:
    // These tests talk to real processes.
    Resident() { host::SetClock(nullptr); }

    static std::string Socket() { return pc::ResidentSocketPath().value(); }

    // Brings the first state forward to the next tick, as if the delay had passed.
    static void AgeIdleClock()
    {
        const auto machine = pc::RemoteMachine::Connect();
        ASSERT_TRUE(machine);
        // The timer vector points into the resident image and so gives its segment; at 0x56 is the
        // tick count from which idle time runs. Setting it back by 5 * 1092 = 5460 ticks makes up
        // 5 minutes, so this suits savers started with a first delay of 5.
        const pc::FarPtr idleClock{machine->GetVector(0x08).Segment, 0x56};
        machine->WriteDword(idleClock, machine->ReadDword(idleClock) - 5 * 1092);
    }

    Sandbox sandbox;
};

TEST_F(Resident, BlanksTheDisplayWakesAtKeyAndMouseRefusesASecondLoadAndUnloads)
{
    const VirtualDisplay display(sandbox);
    const ResidentSaver saver({"5", "15"});
    ASSERT_EQ(saver.Start().ExitCode, 0);
    EXPECT_THAT(saver.Start().Output, EndsWith("Video Card: S3 (Trio64)\n\n"
                                               "Installing for the following states:\n"
                                               "  SUSPEND  - after 5 mins\n"
                                               "  OFF      - after 20 mins\n"));
    EXPECT_EQ(saver.Start().Errors, "");
    EXPECT_FALSE(DisplayIsBlanked());

    const CommandLine activities[] = {
        {"key", "a"}, {"mousemove_relative", "3", "3"}, {"click", "1"}};
    for (const CommandLine& activity : activities) {
        AgeIdleClock();
        ASSERT_TRUE(WaitUntil(DisplayIsBlanked));
        EXPECT_EQ(ResidentPowerState(), Suspend);
        display.Xdotool(activity);
        ASSERT_TRUE(WaitUntil([] { return ResidentPowerState() == On; })) << activity[0];
        // This does not wait: the display has to be lit by the time the state says On.
        EXPECT_FALSE(DisplayIsBlanked());
    }

    const Outcome second = Dormivid({"1", "2"});
    EXPECT_EQ(second.ExitCode, 255);
    EXPECT_EQ(second.Output, "DORMIVID(tm) is already loaded - installation aborted.\n");

    // Unloads while blanked. When the command returns, the display must be on and the socket gone,
    // while the process itself may take a moment longer.
    AgeIdleClock();
    ASSERT_TRUE(WaitUntil(DisplayIsBlanked));
    const Outcome unload = Dormivid({"-u"});
    EXPECT_EQ(unload.ExitCode, 0);
    EXPECT_EQ(unload.Output, "DORMIVID(tm) unloaded from memory\n");
    EXPECT_FALSE(DisplayIsBlanked());
    EXPECT_FALSE(fs::exists(Socket()));
    EXPECT_TRUE(WaitUntil([&] { return !saver.IsRunning(); }));
}

TEST_F(Resident, LeavesTheDisplayOnAndCanBeLoadedAgainHoweverItEnds)
{
    const VirtualDisplay display(sandbox);
    // SIGKILL leaves the saver no chance to tidy up, yet the next round has to start in the same
    // sandbox.
    for (const int signal : {SIGKILL, SIGTERM, SIGHUP}) {
        const ResidentSaver saver({"0", "-1"});
        ASSERT_EQ(saver.Start().ExitCode, 0) << saver.Start().Output;
        ASSERT_TRUE(WaitUntil(DisplayIsBlanked));
        saver.Signal(signal);
        EXPECT_TRUE(WaitUntil([&] { return !saver.IsRunning() && !DisplayIsBlanked(); })) << signal;
        EXPECT_EQ(Dormivid({"-u"}).Output, "DORMIVID(tm) cannot be unloaded from memory\n");
    }
}

TEST_F(Resident, EndsWithItsXServer)
{
    // The optional lets the display end while the saver still runs.
    std::optional<VirtualDisplay> display(std::in_place, sandbox);
    const ResidentSaver saver({"0", "-1"});
    ASSERT_TRUE(WaitUntil(DisplayIsBlanked));
    display.reset();
    EXPECT_TRUE(WaitUntil([&] { return !saver.IsRunning(); }));
    EXPECT_FALSE(fs::exists(Socket()));
}

TEST_F(Resident, WithoutADisplaySaysSoAndHoldsNothingOfTheShell)
{
    const ResidentSaver saver({"-n"});
    ASSERT_EQ(saver.Start().ExitCode, 0);
    EXPECT_EQ(saver.Start().Errors, "No X display: only the modelled monitor will be switched.\n");
    EXPECT_EQ(ResidentPowerState(), On);

    const fs::path process = "/proc/" + std::to_string(saver.Id());
    // Inherited streams or a working directory would keep the shell's terminal or directory in
    // use.
    for (const char* stream : {"0", "1", "2"})
        EXPECT_EQ(fs::read_symlink(process / "fd" / stream), "/dev/null");
    EXPECT_EQ(fs::read_symlink(process / "cwd"), "/");
    EXPECT_THAT(Dormivid({"-c0"}).Output, HasSubstr("Valid values for 'S3' are:"));
}

TEST_F(Resident, OfSimultaneousStartsOneStays)
{
    // The four are started before the first is waited for; one ends with 0 and the others find it
    // loaded. Its resident part stays after that exit code, as the unload shows.
    std::list<ChildProcess> starts;
    for (int i = 0; i < 4; ++i)
        starts.emplace_back(CommandLine{BuiltProgram("dormivid"), "-n"});
    std::vector<int> exitCodes;
    for (ChildProcess& start : starts)
        exitCodes.push_back(start.Wait());
    EXPECT_THAT(exitCodes, testing::UnorderedElementsAre(0, 255, 255, 255));
    EXPECT_EQ(Dormivid({"-u"}).Output, "DORMIVID(tm) unloaded from memory\n");
}

TEST_F(Resident, SurvivesClientsThatSendRubbishOrNothing)
{
    const ResidentSaver saver({"-n"});
    // Stays connected without sending while the others are served.
    const auto silent = host::LocalConnection::Open(Socket());
    const std::vector<pc::Byte> rubbish[] = {
        {'x'},
        {'G', 'E', 'T', ' ', '/', '\n'},
        {'P', 'C', 99, 0},                        // no such operation
        {'P', 'C', 3, 0, 0x10, 0},                // an interrupt without registers
        {'P', 'C', 4, 0, 0xC4, 0x03, 9, 0},       // a port nine bytes wide
        {'P', 'C', 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}, // more memory than fits an answer
        std::vector<pc::Byte>(20000, 'P'),
    };
    for (const auto& message : rubbish) {
        auto client = host::LocalConnection::Open(Socket());
        ASSERT_TRUE(client && client->Send(message));
        // No answer may come, and the resident must still serve the next client.
        EXPECT_FALSE(client->Receive(WaitLimit));
        EXPECT_EQ(ResidentPowerState(), On);
    }

    // Asks for 1024 bytes again and again without reading the answers. Sending fails once the
    // resident has given up on this client.
    auto deaf = host::LocalConnection::Open(Socket());
    EXPECT_TRUE(WaitUntil([&] {
        bool sent = true;
        for (int i = 0; sent && i < 1000; ++i)
            sent = pc::SendMessage(*deaf, {pc::Operation::Read, {0, 0, 1024}});
        return !sent;
    }));
    EXPECT_EQ(ResidentPowerState(), On);
}

TEST_F(Resident, RestsWhileWindowsRunsAndSwitchesOnWhenThatIsKilled)
{
    const VirtualDisplay display(sandbox);
    const ResidentSaver saver({"5", "15"});
    const pid_t windows = fork();
    // The child plays Windows, attached to the resident, and switches the display off. It ends by
    // itself when the resident no longer answers, and leaves with _exit so that its copies of the
    // parent's display and saver objects are not destroyed there.
    if (windows == 0) {
        const pc::dpmi::ResidentAttachment attachment;
        pc::Registers call = SetStateCall(Off);
        pc::dpmi::SimulateInterrupt(pc::VideoServices, call);
        while (ResidentPowerState() != -1)
            sleep(1);
        _exit(0);
    }
    ASSERT_TRUE(WaitUntil(DisplayIsBlanked));
    // By the idle clock suspend is due now, and the tick is raised by hand so that one is sure to
    // be handled. Off must remain, since the delays rest while Windows runs.
    AgeIdleClock();
    pc::Registers tick;
    pc::RemoteMachine::Connect()->Interrupt(0x08, tick);
    EXPECT_EQ(ResidentPowerState(), Off);
    const Outcome inDosBox = Dormivid({"-u"});
    EXPECT_EQ(inDosBox.ExitCode, 1);
    EXPECT_EQ(inDosBox.Output, "This program cannot be run in a Windows 3.1 DOS box\n");

    // Killed, the child cannot announce its end, yet the display must come on and the delays count
    // again.
    kill(windows, SIGKILL);
    EXPECT_TRUE(WaitUntil([] { return ResidentPowerState() == On; }));
    EXPECT_FALSE(DisplayIsBlanked());
    AgeIdleClock();
    EXPECT_TRUE(WaitUntil([] { return ResidentPowerState() == Suspend; }));
}

TEST_F(Resident, ItsSocketIsPrivateToTheUser)
{
    // Without PC_SOCKET the default path is used. Once others may write to its directory, the path
    // is refused.
    sandbox.SetEnv("PC_SOCKET", std::nullopt);
    const ResidentSaver saver({"-n"});
    const fs::path socket = Socket();
    EXPECT_EQ(fs::status(socket).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(socket.parent_path()).permissions(), fs::perms::owner_all);

    fs::permissions(socket.parent_path(), fs::perms::all);
    EXPECT_FALSE(pc::ResidentSocketPath());
}

TEST_F(Resident, ReportsASettingThatItCannotUse)
{
    PutFile("notes.txt", "mine");
    // The path names a user's file, which must survive the failed start unchanged.
    sandbox.SetEnv("PC_SOCKET", sandbox.Path("notes.txt"));
    const ResidentSaver blocked({"-n"});
    EXPECT_EQ(blocked.Start().ExitCode, 1);
    EXPECT_THAT(blocked.Start().Output, HasSubstr("ERROR: Could not stay resident"));
    EXPECT_EQ(FileBytes("notes.txt"), "mine");

    // An unknown card name is answered with the names that can be used.
    sandbox.SetEnv("PC_VIDEO_CARD", "abacus");
    const Outcome unknown = Dormivid({"-n"});
    EXPECT_EQ(unknown.ExitCode, 1);
    EXPECT_THAT(unknown.Output, HasSubstr("\n  tseng-et4000\n"));
}

} // namespace
