/*
 * Types into the input lines inside a test dialog and compares their text and what they show. Host
 * builds a new dialog for the control, the keys are queued, and Play adds Esc and runs it. The
 * text is read after that cancel, while the dialog still owns the line.
 */
#include "tests/somniva/toolkit/toolkit_test.h"

namespace somniva {
namespace {

using InputLine = ToolkitTest;

TEST_F(InputLine, EditingKeys)
{
    const struct {
        const char* before;
        std::vector<input::KeyWord> keys;
        // Typing overwrites, and at the limit of five the last cell is replaced again and again:
        // 1234567 leaves 12347. Moving right past the end fills with blanks, but trailing ones are
        // dropped.
        const char *typed, *after;
    } cases[] = {
        {"abc", {}, "x", "xbc"},
        {"", {}, "1234567", "12347"},
        {"abc", {kbBack, kbLeft}, "x", "xbc"},
        {"abc", {kbEnd, kbBack}, "", "ab"},
        {"abcde", {kbRight, kbDel}, "", "acde"},
        {"ab", {kbEnd}, "x", "abx"},
        {"", {kbEnd}, "x", "x"},
        {"abcde", {kbEnd, kbRight}, "x", "abcdx"},
        {"abc", {kbEnd, kbHome, kbF1, kbAltO, kbUp}, " ", " bc"},
        {"a", {kbRight, kbRight}, "x  ", "a x"},
        {"too long", {}, "\x82", "too l"},
    };
    for (const auto& c : cases) {
        const auto& line = Host(NewInputLine(Cells(2, 2), c.before, 5));
        for (const auto key : c.keys)
            screen.Press(key);
        screen.Type(c.typed);
        Play();
        EXPECT_EQ(line.Text, c.after) << c.before << " + " << c.typed;
    }
}

TEST_F(InputLine, ScrollsJustEnoughToShowTheCursor)
{
    Host(NewScrollLine(Cells(2, 2), "abcdefghijklmnopqrstuvwxyz0123456789", 40, 10));
    const auto showsOnly = [&](std::string inside, std::string wider) {
        screen.Expect(inside).Then([=, this] { EXPECT_FALSE(screen.Shows(wider)) << wider; });
    };
    // The cursor goes to y, the last of ten columns, so the window starts at p. Thirteen steps
    // back put it on l, now the first column. The expected strings leave out the letter under the
    // cursor.
    screen.Press(kbRight, 24);
    showsOnly("pqrstuvwx", "opq");
    screen.Press(kbLeft, 13);
    showsOnly("mnopqrstu", "tuv");
    Play();
}

TEST_F(InputLine, MaskedLineShowsStarsUpToTheCursor)
{
    const auto& line = Host(NewMaskedLine(Cells(2, 2), "", 10));
    screen.Type("abc").Press(kbRight, 2).Expect("*****").Then([&] {
        EXPECT_FALSE(screen.Shows("******"));
        EXPECT_FALSE(screen.Shows("abc"));
    });
    Play();
    EXPECT_EQ(line.Text, "abc");
}

TEST_F(InputLine, DateTimeLineKeepsItsFormAndRefusesEnterUntilValid)
{
    const auto& line = Host(NewDateTimeLine(Cells(2, 2), ""));
    // Day 37 makes the first Enter fail, so the focus stays and Home and 0 can turn it into 07.
    screen.Type("x37-Mar/1996_23.1y5 00").Press(kbEnter).Press(kbHome).Type("0").Press(kbEnter);
    screen.Then([&] { EXPECT_FALSE(line.HasState(sfFocused)); });
    Play();
    EXPECT_EQ(line.Text, "07.Mar.1996 23:15:00");
}

} // namespace
} // namespace somniva
