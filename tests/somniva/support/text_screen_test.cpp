/*
 * Checks text output and line input on a graphics screen divided into character cells of 8 pixels.
 * Output and the Scr functions write to the selected frame, which keeps its own grid, window,
 * colours and cursor. Keys, pauses and checks are queued in the scripted screen first and play
 * back while ReadLine or EditLine waits for input, so the script has to be complete before the
 * call. Results are read from the cursor position, from text recognised on the screen and from
 * single pixels.
 */
#include "somniva/support/console/text_screen.h"

#include "platform/graphics/guards.h"
#include "somniva/support/console/line_editor.h"
#include "somniva/support/console/text_frame.h"
#include "somniva/support/input/events.h"
#include "somniva/support/program_error.h"
#include "tests/fixtures/screen/scripted_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace somniva {
namespace {

using graphics::Point;
using namespace std::chrono_literals;

// One frame of 80 x 60 cells covers the screen.
class TextScreen : public testing::Test {
protected:
    // (0, 0) when it is not on the screen.
    Point CellOf(std::string_view text) const
    {
        // Pixels count from 0 and cells from 1: a text that starts at pixel 80 is in column 80 / 8
        // + 1 = 11. No real cell can therefore be (0, 0).
        const auto found = screen.Find(text);
        return found ? Point{found->X1 / 8 + 1, found->Y1 / 8 + 1} : Point{};
    }

    static Point Cursor() { return {ScrWhereX(), ScrWhereY()}; }

    fixtures::Sandbox sandbox;
    fixtures::ScriptedScreen screen{sandbox};
};

TEST_F(TextScreen, ControlCharactersMoveTheCursor)
{
    // A tab goes to the next multiple of eight, from column 6 to 9, and from column 73 over the
    // edge to the next row. The 80th character leaves the cursor at column 81; the wrap waits for
    // the 81st. A backspace in column 1 stays there.
    const struct {
        std::string Text;
        Point Cursor;
    } cases[] = {
        {"A\r\nB", {2, 2}},
        {"A\n\x01", {2, 1}},
        {"\bAB\b", {2, 1}},
        {"12345\t", {9, 1}},
        {std::string(72, 'x') + "\t", {1, 2}},
        {std::string(80, 'x'), {81, 1}},
        {std::string(81, 'x'), {2, 2}},
    };
    for (const auto& c : cases) {
        // Also brings the cursor home, so each case starts at (1, 1).
        ScrClrScr();
        Output.Write(c.Text);
        EXPECT_EQ(Cursor(), c.Cursor) << c.Text;
    }
    ScrGotoXY(200, 200);
    EXPECT_EQ(Cursor(), (Point{80, 60}));
}

TEST_F(TextScreen, OnlyTheWindowScrollsAndIsCleared)
{
    Output.Write("outside");
    // The window is five columns by two rows. "first" and "midst" fill it, and "last" scrolls it
    // by one row.
    ScrWindow(11, 1, 15, 2);
    Output.Write("firstmidstlast");
    EXPECT_EQ(CellOf("first"), Point{});
    EXPECT_EQ(CellOf("midst"), (Point{11, 1}));
    EXPECT_EQ(CellOf("last"), (Point{11, 2}));

    const graphics::Image scrolled = screen.Pixels();
    // Draws from the frame's own copy of the text. Equal pixels show that this copy scrolled along
    // with the screen.
    CurrentFrame->DrawRegion({1, 1, 80, 2});
    EXPECT_TRUE(screen.Pixels() == scrolled);

    // Coordinates count from the frame's corner, not the window's: column 14 holds the "s" of
    // "midst", so "mid" is left.
    ScrGotoXY(14, 1);
    ScrClrEol();
    EXPECT_TRUE(screen.Shows("mid") && !screen.Shows("mids"));
    ScrClrScr();
    EXPECT_TRUE(screen.Shows("outside") && !screen.Shows("last"));

    // At 81 columns this window cannot fit. The cursor gets the whole frame again, not the five
    // columns set before.
    ScrWindow(1, 1, 81, 25);
    ScrGotoXY(80, 60);
    EXPECT_EQ(Cursor(), (Point{80, 60}));
}

TEST_F(TextScreen, TextHasItsOwnColoursAndLeavesOtherDrawingAlone)
{
    ScrTextColor(graphics::Green);
    ScrTextBackground(graphics::Blue);
    // Text goes to the top left corner, outside this viewport, and must neither be clipped by it
    // nor change the caller's settings.
    const graphics::ScopedViewport elsewhere({100, 100, 200, 200});
    const graphics::DrawSettings before = graphics::Screen().Settings();
    // A blank shows its background alone, so reversed it is a green cell, and after the second
    // toggle a blue one.
    ToggleReverseVideo();
    Output.Write(" ");
    ToggleReverseVideo();
    Output.Write(" ");
    EXPECT_EQ(screen.Pixels().At(0, 0), graphics::Green);
    EXPECT_EQ(screen.Pixels().At(8, 0), graphics::Blue);
    EXPECT_TRUE(graphics::Screen().Settings() == before);
    EXPECT_EQ(graphics::Screen().GetViewport().X1, 100);
}

TEST_F(TextScreen, ASecondFrameHasItsOwnGridInsideItsBorder)
{
    SelectTextFrame(NewTextFrame(100, 100, 299, 199, tfBorder, "Notes"));
    Output.Write("inside");
    EXPECT_TRUE(screen.Shows("Notes"));
    // The border takes 4 pixels on either side: text starts at 100 + 4, and (200 - 8) / 8 gives 24
    // columns.
    EXPECT_EQ(screen.Find("inside").value().X1, 104);
    EXPECT_EQ(ScrWidth(), 24);
}

TEST_F(TextScreen, TheSeventeenthFrameIsFatal)
{
    // Counting starts at 2 because the frame that covers the screen is number 1.
    for (int number = 2; number <= 16; ++number)
        EXPECT_EQ(NewTextFrame(0, 0, 9, 9), number);
    ProgramErrorProc = [](bool, const std::string& message) { std::cerr << message; };
    EXPECT_EXIT(NewTextFrame(0, 0, 9, 9), testing::ExitedWithCode(1),
                "Too many Textframes created, maximum: 16");
}

TEST_F(TextScreen, ALineIsReadUnderABlinkingCursorThatLeavesNoTrace)
{
    // Looks at the bottom row of the first cell, where the blinking cursor shows while the line is
    // empty.
    const auto cursorShown = [&] { return screen.Pixels().At(0, 7) == graphics::White; };
    screen.Pass(300ms).Then([&] { EXPECT_TRUE(cursorShown()); });
    screen.Pass(250ms).Then([&] { EXPECT_FALSE(cursorShown()); });
    // Moving left in an empty line does nothing, and the blink leaves no pixels behind.
    screen.Pass(250ms).Press(kbLeft).Then([&] { EXPECT_FALSE(cursorShown()); });
    screen.Type("abx").Press(kbBack).Type("c").Press(kbEnter);
    EXPECT_EQ(Input.ReadLine(), "abc");
    EXPECT_EQ(CellOf("abc"), (Point{1, 1}));
    EXPECT_EQ(Cursor(), (Point{1, 2}));
}

TEST_F(TextScreen, TheLineEditorsKeys)
{
    const std::pair<char, input::KeyWord> names[] = {
        {'<', kbLeft}, {'>', kbRight}, {'^', kbHome},   {'$', kbEnd}, {'+', kbIns},
        {'-', kbDel},  {'#', kbBack},  {'\r', kbEnter}, {'!', kbEsc},
    };
    // Typing overwrites until '+' switches to inserting, and what no longer fits is dropped. In
    // "#-$#-<-!" the first '#' finds nothing to delete, '-' takes a, '#' takes d, the next '-'
    // finds nothing, and the last one takes c: b is left, and Esc still hands it back. StartPos 3
    // protects "ab" from every key. Numeric refuses letters and an Enter on an empty field, but
    // not Esc. The path is longer than the field and is edited by characters, not bytes.
    const struct {
        std::string Before, Keys, After;
        TEditOptions Options = {};
        input::KeyWord EndKey = kbEnter;
    } cases[] = {
        {"abc  ", "X\r", "Xbc  "},
        {"abc", ">>>>X\r", "abX  "},
        {"abc", "$XYZ\r", "abcXY"},
        {"abcde", "$X\r", "abcdX"},
        {"abc", "+XYZ\r", "XYabc"},
        {"abcd", "#-$#-<-!", "b    ", {}, kbEsc},
        {"abc", "<#X^Y\r", "abY  ", {.StartPos = 3}},
        {"", "12345", "12345", {.Stay = false}},
        {"", "\r1a2\r", "12", {.Numeric = true}},
        {"", "!", "", {.Numeric = true}, kbEsc},
        {"/øre/été", ">X$#Y+^>>-Z\r", "/XZe/étY", {.Path = true}},
    };
    for (const auto& c : cases) {
        for (const char ch : c.Keys) {
            const auto* name = std::ranges::find(names, ch, [](auto& n) { return n.first; });
            name != std::end(names) ? screen.Press(name->second) : screen.Type({&ch, 1});
        }
        std::string text = c.Before;
        EXPECT_EQ(EditLine(3, 2, 5, text, c.Options), c.EndKey) << c.Keys;
        EXPECT_EQ(text, c.After) << c.Keys;
        // No key may be left over; it would leak into the next case.
        EXPECT_TRUE(screen.Finished()) << c.Keys;
        EXPECT_EQ(Cursor(), (Point{3, 2}));
        // Cases with '+' end while inserting, and this cursor shape must not outlast the edit.
        EXPECT_NE(GetCursorShape(), (TCursorLines{1, 13}));
    }
}

TEST_F(TextScreen, APasswordShowsAsStarsAndThenNotAtAll)
{
    const graphics::Image before = screen.Pixels();
    screen.Type("abc").Then([&] { EXPECT_TRUE(screen.Shows("***") && !screen.Shows("abc")); });
    screen.Press(kbEnter);
    std::string password;
    EditLine(1, 1, 4, password, {.Visible = false});
    // The result is filled to the field's four cells, as with visible text.
    EXPECT_EQ(password, "abc ");
    EXPECT_TRUE(screen.Pixels() == before);
}

} // namespace
} // namespace somniva
