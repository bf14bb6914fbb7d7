#include "tests/fixtures/e2e/terminal.h"

#include <gmock/gmock.h>

#include <csignal>

namespace {

using namespace fixtures;
using testing::HasSubstr;

TEST(Console, MessagesStayBelowWhatWasInTheTerminal)
{
    Sandbox sandbox;
    const Terminal terminal(sandbox, {"sh", "-c", "seq 40; \"$0\"; echo ended $?", QUESTIONS});
    ASSERT_TRUE(terminal.WaitFor("Path: C:"));
    terminal.Type("/");
    ASSERT_TRUE(terminal.WaitFor("Path: /:"));
    terminal.Type("data/søvn/café");
    ASSERT_TRUE(terminal.WaitFor("Path: ta/s?vn/café\n"));
    terminal.Press({"BSpace", "Home", "IC", ".", "Enter", "x", "Enter"});

    EXPECT_TRUE(terminal.WaitFor("40\n    ╔═╗ ?[2J\nPath: ./data/s?vn/\nPress Enter.\n"
                                 "Program error: the end\n\nended 1"));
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

TEST(Console, RedirectedItWritesPlainLinesAndTheEndOfInputIsEnter)
{
    Sandbox sandbox;
    const std::string path = "/" + std::string(300, 'x');
    const Outcome outcome = RunProgram({QUESTIONS}, path + "\r\n");
    EXPECT_EQ(outcome.Output,
              "    ╔═╗ ?[2J\nPath: " + path + "\nPress Enter.\nProgram error: the end\n\n");
    EXPECT_EQ(FileBytes("answer"), path);
}

TEST(Console, TheEndOfInputAnswersNoQuestion)
{
    Sandbox sandbox;
    const Outcome outcome = RunProgram({QUESTIONS}, "/data");
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_THAT(outcome.Errors, HasSubstr("The input ended"));
    EXPECT_FALSE(std::filesystem::exists("answer"));
}

} // namespace
