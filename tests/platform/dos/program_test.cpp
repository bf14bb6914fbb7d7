/*
 * Ends the program in child processes by way of death tests and reads the order of events from
 * what they write to stderr. Exit procedures print the exit code current at their turn, so the
 * text shows order and code together.
 */
#include "platform/dos/program.h"

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>

namespace dos {
namespace {

void Mark(const char* text)
{
    AddExitProc([=] { std::cerr << text << ExitCode() << ' '; });
}

TEST(ProgramDeathTest, TheExitChainRunsNewestFirstAndOnceEvenWhenItHalts)
{
    const auto run = [] {
        Mark("old");
        // This one halts again from within the chain: "new" has seen 5, "old" still runs and sees
        // 159, and nothing runs twice.
        AddExitProc([] { RunError(Error::OutOfPaper); });
        Mark("new");
        Halt(5);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(159), "^new5 old159 Runtime error 159.\n$");
}

TEST(ProgramDeathTest, ASignalEndsTheProgramInOrderAtItsNextWait)
{
    const auto run = [](int signal, std::function<void()> handler) {
        StartProgram(0, nullptr);
        SetEndHandler(handler);
        Mark("exit");
        EndIfRequested();
        // The signal is only noted here, so "working" still appears; the next EndIfRequested acts
        // on it. Without a handler SIGINT gives 128 + 2 = 130.
        std::raise(signal);
        std::cerr << "working ";
        EndIfRequested();
    };
    EXPECT_EXIT(run(SIGHUP, [] { std::cerr << "saved "; }), testing::ExitedWithCode(0),
                "^working saved exit0 $");
    EXPECT_EXIT(run(SIGINT, nullptr), testing::ExitedWithCode(130), "^working exit130 $");
}

} // namespace
} // namespace dos
