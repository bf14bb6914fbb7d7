/*
 * Checks how text is cut into display lines, and then how the memo edits, scrolls and limits it.
 * The memo tests queue keys, run the dialog through Play and read the text afterwards. Expected
 * positions rest on the window of ten columns and three rows, which decides where lines wrap and
 * how far a page goes.
 */
#include "tests/somniva/toolkit/toolkit_test.h"

namespace somniva {
namespace {

TEST(DisplayLines, BreakAtLineEndsAndWrapAtBlanks)
{
    const struct {
        std::string_view text;
        int columns;
        WordWrap wrap;
        // The blank at a wrap belongs to neither line, and a word longer than the line is cut at
        // the last column. A line end at the very end of the text yields one more, empty line.
        // Without wrapping the column count has no effect.
        std::vector<std::string_view> lines;
    } cases[] = {
        {"", 5, WordWrap::On, {""}},
        {"the quick brown fox", 10, WordWrap::On, {"the quick", "brown fox"}},
        {"abcde fg", 5, WordWrap::On, {"abcde", "fg"}},
        {"abcdefghij", 5, WordWrap::On, {"abcde", "fghij"}},
        {" abcdefg", 5, WordWrap::On, {" abcd", "efg"}},
        {"abcde\r\n\r\nf\ng\r\n", 5, WordWrap::On, {"abcde", "", "f", "g", ""}},
        {"abc defghij\r\nk", 5, WordWrap::Off, {"abc defghij", "k"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> lines;
        for (const TDisplayLine& line : CutIntoDisplayLines(c.text, c.columns, c.wrap))
            lines.push_back(line.In(c.text));
        EXPECT_EQ(lines, c.lines);
    }
}

class Memo : public ToolkitTest {
protected:
    // Ten columns and three rows.
    TDlgMemo& HostMemo(std::string_view text, WordWrap wrap = WordWrap::On)
    {
        return Host(NewMemo(Cells(2, 2), TCellGrid{.Leading = 4}(12, 5), text, wrap));
    }
};

TEST_F(Memo, EditingKeys)
{
    const std::string lines = "1\r\n2\r\n3\r\n4\r\n5";
    const struct {
        std::string before;
        std::vector<input::KeyWord> keys; // followed by an x
        // Typing inserts until Ins switches to overwriting, which still does not replace a line
        // end. The column survives a shorter line: End in abcd and two Downs over e arrive behind
        // fghi. A page is three lines, so PgDn goes from 1 to 4. The text holds 255 characters and
        // a line end takes two, so at 254 Enter is refused while the x still fits.
        std::string after;
    } cases[] = {
        {"abcdef", {kbRight, kbRight, kbRight, kbEnter}, "abc\r\nxdef"},
        {"ab\r\ncd", {kbDown, kbBack}, "abxcd"},
        {"ab\r\ncd", {kbBack, kbEnd, kbDel}, "abxcd"},
        {"ab", {kbEnd, kbDel, kbHome, kbLeft, kbUp}, "xab"},
        {"abcd\r\ne\r\nfghi", {kbEnd, kbDown, kbDown}, "abcd\r\ne\r\nfghix"},
        {"the quick brown fox", {kbDown, kbRight}, "the quick bxrown fox"},
        {"abcdefghij", {kbEnd, kbRight}, "abcdefghijx"},
        {"ab", {kbIns}, "xb"},
        {"ab\r\ncd", {kbIns, kbEnd}, "abx\r\ncd"},
        {"ab\r\ncd", {kbIns, kbEnter}, "ab\r\nxd"},
        {"ab", {kbIns, kbEnd, kbEnter}, "ab\r\nx"},
        {lines, {kbPgDn}, "1\r\n2\r\n3\r\nx4\r\n5"},
        {lines, {kbPgDn, kbBack}, "1\r\n2\r\n3x4\r\n5"},
        {lines, {kbDown, kbPgDn, kbPgUp, kbPgUp}, "1\r\nx2\r\n3\r\n4\r\n5"},
        {lines, {kbCtrlEnd, kbUp}, "1\r\n2\r\n3\r\n4\r\nx5"},
        {lines, {kbCtrlEnd, kbCtrlHome}, "x" + lines},
        {std::string(255, 'a'), {kbCtrlEnd, kbEnter}, std::string(255, 'a')},
        {std::string(254, 'a'), {kbCtrlEnd, kbEnter}, std::string(254, 'a') + 'x'},
        {std::string(253, 'a') + "\r\n", {}, 'x' + std::string(253, 'a')},
    };
    for (const auto& c : cases) {
        const auto& memo = HostMemo(c.before);
        for (const auto key : c.keys)
            screen.Press(key);
        screen.Type("x");
        Play();
        EXPECT_EQ(memo.GetText(), c.after) << testing::PrintToString(c.keys);
    }
}

TEST_F(Memo, TypingBringsTheTextBackIntoTheWindow)
{
    HostMemo("one");
    // Two pages down leave the text above the window, and the cursor must come back into view with
    // the next letter.
    screen.Press(kbPgDn, 2).Then([&] { EXPECT_FALSE(screen.Shows("one")); });
    // Wrapped at ten columns this makes four lines, one more than the window has, so the first
    // scrolls out.
    screen.Type("s").Expect("ones").Type(" and seconds thirds fourth").Expect("fourth");
    screen.Then([&] { EXPECT_FALSE(screen.Shows("ones")); });
    Play();
}

TEST_F(Memo, WithoutWordWrapLongLinesScrollSideways)
{
    const auto& memo = HostMemo("abcdefghijklmnop", WordWrap::Off);
    // The letter under the cursor is missing from the expected strings, here the a.
    screen.Expect("bcdefghij").Then([&] { EXPECT_FALSE(screen.Shows("jk")); });
    // At the end the cursor stands behind p in the tenth column, which leaves nine letters from h
    // on. Typing q shifts the window by one.
    screen.Press(kbEnd).Expect("hijklmnop").Type("q").Expect("ijklmnopq");
    screen.Press(kbHome).Type("-").Expect("bcdefghi");
    Play();
    EXPECT_EQ(memo.GetText(), "-abcdefghijklmnopq");
}

} // namespace
} // namespace somniva
