/*
 * Searches DOS_PATH for the Windows directory, which is recognised by its WIN.COM, and compares
 * the spelling of the result as well.
 */
#include "platform/dos/windows_directory.h"

#include "tests/fixtures/sandbox.h"

#include <gtest/gtest.h>

namespace dos {
namespace {

TEST(WindowsDirectory, IsTheFirstDirectoryOnThePathWithWinCom)
{
    fixtures::Sandbox sandbox;
    fixtures::PutFile("C:\\WIN31\\WIN.COM", "");
    const struct {
        std::optional<std::string> Path;
        std::string Found;
    } cases[] = {
        {std::nullopt, "C:\\WINDOWS"},
        {"c:\\somniva;;Q:\\none;c:\\windows", "C:\\WINDOWS"},
        {"C:\\DOS;c:\\win31;C:\\WINDOWS", "C:\\WIN31"},
        {"c:\\somniva", ""},
    };
    for (const auto& c : cases) {
        sandbox.SetEnv("DOS_PATH", c.Path);
        EXPECT_EQ(FindWindowsDir(), c.Found) << c.Path.value_or("(not set)");
    }

    // Only the lower-case directory holds the file, so changing the result's case would name the
    // wrong one.
    std::filesystem::create_directories("WIN");
    std::filesystem::create_directories("win");
    fixtures::PutFile("win/win.com", "");
    sandbox.SetEnv("DOS_PATH", "win");
    EXPECT_EQ(FindWindowsDir(), "win");
}

} // namespace
} // namespace dos
