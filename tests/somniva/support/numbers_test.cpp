/*
 * Checks the conversions between numbers and texts, the range tests, a few numeric helpers and the
 * trimming functions. Most tests run a table of inputs with exact expected texts, chosen at the
 * edges of a type or a field width. A text that is no number is reported through ProgramErrorProc
 * and ends the program, so those checks run as death tests.
 */
#include "somniva/support/numbers.h"
#include "somniva/support/program_error.h"
#include "somniva/support/texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

namespace somniva {
namespace {

TEST(Numbers, ConversionsTrimAndKeepTheLowBits)
{
    EXPECT_EQ(StrToInt("  42 "), 42);
    // Values too large for the type wrap: 300 - 256 = 44, and 70000 - 65536 = 4464.
    EXPECT_EQ(StrToByte("300"), 44);
    EXPECT_EQ(StrToWord("70000"), 4464);
    EXPECT_EQ(StrToComp("2.5"), 2);
}

TEST(NumbersDeathTest, ATextThatIsNoNumberIsFatal)
{
    // EXPECT_EXIT runs this in a child process, so the replaced handler does not reach other
    // tests. The leading 1 in the pattern is the fatal flag, and the two blanks after x show that
    // the message quotes the text untrimmed.
    const auto convert = [](auto conversion) {
        ProgramErrorProc = [](bool fatal, const std::string& text) { std::cerr << fatal << text; };
        conversion(" x ");
    };
    EXPECT_EXIT(convert(StrToInt), testing::ExitedWithCode(1),
                "^1 x  cannot be converted to an Integer$");
    EXPECT_EXIT(convert(StrToExtended), testing::ExitedWithCode(1), "to an Exteded Real$");
}

TEST(Numbers, TestsKnowTheirRanges)
{
    // The outside value often lies one step past the limit, as 256 after $FF (255). IsLongInt
    // accepts a fraction, and 1e400 is beyond the range of a double, so IsExtended must not go
    // through one.
    const struct {
        bool (*test)(std::string_view);
        const char *inside, *outside;
    } cases[] = {
        {IsByte, "$FF", "256"},           {IsWord, " 65535 ", "-1"}, {IsInteger, "-32768", "32768"},
        {IsLongInt, "1.5", "2147483648"}, {IsReal, "-1e38", "2e38"}, {IsExtended, "1e400", ""},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.test(c.inside)) << c.inside;
        EXPECT_FALSE(c.test(c.outside)) << c.outside;
    }
}

TEST(Numbers, BecomeTextsThatFitTheirField)
{
    // The width is a minimum for IntToStrZ, where the sign takes one of the places and 123 is not
    // cut to 2. RealToShortStr gives up digits to stay within the width: 9.9e9 needs five
    // characters, so four hold "10e9". EngFormat keeps an empty place where a prefix would stand.
    const std::pair<std::string, const char*> cases[] = {
        {IntToStrZ(-5, 4), "-005"},
        {IntToStrZ(7, 3, true), "+07"},
        {IntToStrZ(123, 2), "123"},
        {RealToStr(3.14159, 5, 4), "3.142"},
        {RealToShortStr(123456789, 6), "1.23e8"},
        {RealToShortStr(0.00012345L, 6), "1.2e-4"},
        {RealToShortStr(0.5, 6), "   0.5"},
        {RealToShortStr(100, 6), "   100"},
        {RealToShortStr(3.14159L, 6), "3.1416"},
        {RealToShortStr(-1000000, 6), "  -1e6"},
        {RealToShortStr(9.9e9L, 4), "10e9"},
        {SingleToShortStr(55.55f, 8), "   55.55"},
        {SingleToShortStr(1234.567f, 8), "1234.567"},
        {SingleToShortStr(-100 / 3.0f, 8), "-33.3333"},
        {SingleToShortStr(0.3f, 10), "       0.3"},
        {SingleToShortStr(1.1f, 10), "       1.1"},
        {SingleToShortStr(1.2345e-5f, 8), "1.235e-5"},
        {EngFormat(256, 6, 2, "Hz"), "256.00  Hz"},
        {EngFormat(1000, 6, 2, "Hz"), "1000.00  Hz"},
        {EngFormat(1500, 6, 2, "Hz"), "  1.50 kHz"},
        {EngFormat(-0.25f, 0, 0, "V"), "-250 mV"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Numbers, EngScalePicksAPowerOfAThousand)
{
    // 0.5 stays unscaled while 0.05 becomes 50 m. 0.001 becomes 1000 with a factor of a millionth,
    // not 1 with a thousandth. Past the known prefixes the scaling goes on and the prefix is '?'.
    const struct {
        double x, scaled;
        char prefix;
    } cases[] = {{1234, 1.234, 'k'},    {0.05, 50, 'm'}, {0.5, 0.5, ' '},
                 {0.001, 1000, '\xE6'}, {0, 0, ' '},     {2e15, 2, '?'}};
    for (const auto& c : cases) {
        char prefix = 0;
        double factor = 0;
        EXPECT_DOUBLE_EQ(EngScale(c.x, prefix, factor), c.scaled);
        EXPECT_EQ(prefix, c.prefix) << c.x;
        // The factor undoes the scaling: 1.234 * 1000 = 1234.
        EXPECT_DOUBLE_EQ(c.scaled * factor, c.x);
    }
}

TEST(Maths, IntegerHelpers)
{
    EXPECT_EQ(TruncTolerant(2.99999f), 3);
    EXPECT_EQ(TruncTolerant(-0.301f), 0);
    EXPECT_EQ(TruncTolerant(-199999.95f), -200000);
    // The shift keeps the sign and rounds down, -2.5 to -3. A count of 40 must be handled apart,
    // since C++ leaves shifts by the full width or more undefined; it gives -1, nothing but sign
    // bits.
    EXPECT_EQ(LongShr(-5, 1), -3);
    EXPECT_EQ(LongShr(-5, 40), -1);
}

TEST(Maths, FindRootConvergesOrSaysNoAndAlwaysEnds)
{
    // The tolerance goes in as the wanted accuracy and comes back as the one reached.
    Extended root = 0, tolerance = 1e-12L;
    ASSERT_TRUE(FindRoot([](Extended x) { return x * x - 2; }, 0, 2, root, tolerance));
    EXPECT_NEAR(root, std::sqrt(2.0), 1e-12);
    EXPECT_LE(tolerance, 1e-12L);

    EXPECT_FALSE(FindRoot([](Extended x) { return x * x + 1; }, 3, 5, root, tolerance));
    // The root is overwritten even when none is found, here with a value outside the 3 to 5 asked
    // for.
    EXPECT_EQ(root, 2);
    // The ends differ in sign, so a root seems to lie between them, but every point inside gives
    // NaN. Comparisons of size with NaN are false, so a loop that relies on them alone might not
    // end.
    const auto holed = [](Extended x) { return std::fabs(x) == 1 ? x : NAN; };
    EXPECT_FALSE(FindRoot(holed, -1, 1, root, tolerance));
}

TEST(Texts, OnlySpacesAreTrimmed)
{
    EXPECT_EQ(Trim("  \ta b\t "), "\ta b\t");
    EXPECT_EQ(Trim("   "), "");
    // FitToWidth cuts or fills to "ab" and "d ", while PadLeft leaves a text that is too long
    // whole.
    EXPECT_EQ(FitToWidth("abc", 2) + FitToWidth("d", 2) + PadLeft("efg", 2), "abd efg");
}

} // namespace
} // namespace somniva
