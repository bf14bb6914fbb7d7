/*
 * Runs the small QUESTIONS program in a real terminal, or with its streams redirected, and checks
 * what a user would see. Where the order matters, a test waits for a text before it sends the next
 * keys, so that they meet the intended question. Afterwards it checks the answer file, the exit
 * code or whether the terminal is as it was.
 */
#include "platform/dos/files.h"
#include "tests/fixtures/e2e/terminal.h"
#include "tests/fixtures/e2e/wait.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace {

using namespace fixtures;
using testing::HasSubstr;

TEST(Console, MessagesStayBelowWhatWasInTheTerminal)
{
    Sandbox sandbox;
    // sh takes the word after its script as $0, so "$0" runs the program. The 40 lines come first
    // to show that the program leaves them on the screen.
    const Terminal terminal(sandbox, {"sh", "-c", "seq 40; \"$0\"; echo ended $?", QUESTIONS});
    ASSERT_TRUE(terminal.WaitFor("Path: C:"));
    terminal.Type("/");
    ASSERT_TRUE(terminal.WaitFor("Path: /:"));
    terminal.Type("data/søvn/café");
    // The first key overwrote the C of "C:" and the next one the colon. Twelve columns show the
    // last 12 of 15 characters, with ? for the ø that the screen cannot show.
    ASSERT_TRUE(terminal.WaitFor("Path: ta/s?vn/café\n"));
    terminal.Press({"BSpace", "Home", "IC", ".", "Enter", "x", "Enter"});

    // IC switches to inserting, so the dot goes before the slash, and the x does not end the wait.
    EXPECT_TRUE(terminal.WaitFor("40\n    ╔═╗ ?[2J\nPath: ./data/s?vn/\nPress Enter or click.\n"
                                 "Program error: the end\n\nended 1"));
    // The file keeps the ø that the screen showed as ?.
    EXPECT_EQ(FileBytes("answer"), "./data/søvn/caf");
    terminal.Wait();
    EXPECT_TRUE(terminal.IsRestored());
}

TEST(Console, AnInterruptedQuestionGivesTheTerminalBack)
{
    Sandbox sandbox;
    const Terminal terminal(sandbox, {QUESTIONS});
    terminal.Type("x");
    ASSERT_TRUE(terminal.WaitFor("Path: x:"));
    terminal.Press({"C-c"});
    EXPECT_EQ(terminal.Wait(), 128 + SIGINT);
    EXPECT_TRUE(terminal.IsRestored());
}

TEST(Console, AClickContinuesAndTheMouseIsReportedOnlyWhileThePromptWaits)
{
    Sandbox sandbox;
    const Terminal terminal(sandbox, {QUESTIONS});
    ASSERT_TRUE(terminal.WaitFor("Path: C:"));
    EXPECT_TRUE(terminal.ReportsMouse(false));
    terminal.Click(3, 0); // a click is no key for the question
    terminal.Press({"Enter"});
    ASSERT_TRUE(terminal.WaitFor("Press Enter or click."));
    EXPECT_TRUE(terminal.ReportsMouse(true));
    terminal.Click(10, 3);
    EXPECT_EQ(terminal.Wait(), 1);
    EXPECT_EQ(FileBytes("answer"), "C:");
    EXPECT_TRUE(terminal.IsRestored());
}

TEST(Console, WhereTheTerminalReportsNoMouseEnterStillServes)
{
    Sandbox sandbox;
    const Terminal terminal(sandbox, {"env", "TERM=vt100", QUESTIONS});
    terminal.Press({"Enter"});
    ASSERT_TRUE(terminal.WaitFor("Press Enter or click."));
    EXPECT_TRUE(terminal.ReportsMouse(false));
    terminal.Press({"Enter"});
    EXPECT_EQ(terminal.Wait(), 1);
    EXPECT_TRUE(terminal.IsRestored());
}

TEST(Console, EveryWayOutOfThePromptEndsTheMouseReports)
{
    // SIGKILL is absent because a process cannot catch it and tidy up.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGSEGV, SIGABRT}) {
        SCOPED_TRACE(strsignal(signal));
        Sandbox sandbox;
        const Terminal terminal(sandbox, {QUESTIONS});
        terminal.Press({"Enter"});
        ASSERT_TRUE(terminal.ReportsMouse(true));
        terminal.Signal(signal);
        terminal.Wait();
        EXPECT_TRUE(terminal.IsRestored());
    }
}

TEST(Console, RedirectedOutputOrInputLeavesTheTerminalsMouseAloneAndAClickStillCounts)
{
    Sandbox sandbox;
    const std::string fifo = sandbox.Path("in"), file = sandbox.Path("out");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    {
        const Terminal terminal(sandbox, {"sh", "-c", "\"$0\" > \"$1\"", QUESTIONS, file});
        terminal.Press({"Enter"});
        ASSERT_TRUE(
            WaitUntil([&] { return dos::ReadFile(file).value_or("").ends_with("click.\n"); }));
        EXPECT_TRUE(terminal.ReportsMouse(false));
        terminal.Click(0, 0);
        EXPECT_EQ(terminal.Wait(), 1);
        EXPECT_EQ(FileBytes(file), "    ╔═╗ ?[2J\nPath: C:\nPress Enter or click.\n"
                                   "Program error: the end\n\n");
    }
    const Terminal terminal(sandbox, {"sh", "-c", "\"$0\" < \"$1\"", QUESTIONS, fifo});
    // Opening a fifo for writing waits until a reader opens it, so the terminal with the program
    // must be started first. The stream stays open to the end, as the end of input would count as
    // Enter.
    std::ofstream input(fifo);
    input << "\r" << std::flush;
    ASSERT_TRUE(terminal.WaitFor("Press Enter or click."));
    EXPECT_TRUE(terminal.ReportsMouse(false));
    // A terminal sends this for a press of the left button in the first column and row.
    input << "\x1B[<0;1;1M" << std::flush;
    ASSERT_TRUE(terminal.WaitFor("Program error: the end"));
    EXPECT_EQ(terminal.Wait(), 1);
}

TEST(Console, RedirectedItWritesPlainLinesAndTheEndOfInputIsEnter)
{
    Sandbox sandbox;
    // Far longer than the 12 columns of the field, to show that plain output is not cut. The input
    // ends after this line, and that end confirms the prompt.
    const std::string path = "/" + std::string(300, 'x');
    const Outcome outcome = RunProgram({QUESTIONS}, path + "\r\n");
    EXPECT_EQ(outcome.Output, "    ╔═╗ ?[2J\nPath: " + path +
                                  "\nPress Enter or click.\nProgram error: the end\n\n");
    EXPECT_EQ(FileBytes("answer"), path);
}

TEST(Console, TheEndOfInputAnswersNoQuestion)
{
    Sandbox sandbox;
    // Without a line end the text is no answer, so nothing may be saved.
    const Outcome outcome = RunProgram({QUESTIONS}, "/data");
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_THAT(outcome.Errors, HasSubstr("The input ended"));
    EXPECT_FALSE(std::filesystem::exists("answer"));
}

} // namespace
