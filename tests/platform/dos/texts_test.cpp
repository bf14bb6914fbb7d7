/*
 * Pins down the text and byte formats that DOS programs exchange: rounding and number formatting,
 * parsing, ten-byte reals, line-based text files and the code page. The number functions are
 * checked against literal results first. The text file test then sends a formatted number through
 * writer and reader, so it relies on both directions agreeing.
 */
#include "platform/dos/code_page.h"
#include "platform/dos/real_numbers.h"
#include "platform/dos/stream.h"
#include "platform/dos/text_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dos {
namespace {

using namespace std::string_literals;

TEST(RealNumbers, RoundTakesHalvesToTheEvenNeighbourAndNeverOverflows)
{
    const struct {
        Extended x;
        std::int32_t rounded, truncated;
    } cases[] = {{0.5, 0, 0},    {1.5, 2, 1}, {2.5, 2, 2},
                 {-3.5, -4, -3}, {NAN, 0, 0}, {1e30, 2147483647, 2147483647}};
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.x), c.rounded) << c.x;
        EXPECT_EQ(Trunc(c.x), c.truncated) << c.x;
    }
}

TEST(RealNumbers, FixedAndScientificForms)
{
    // Here halves go away from zero, unlike in Round: 2.5 gives 3 and -0.5 gives -1. The width is
    // a minimum, so 99.96 grows to five characters. A result that rounds to zero loses its minus
    // sign, and negative decimals select the scientific form.
    const struct {
        Extended x;
        int width, decimals;
        const char* text;
    } cases[] = {
        {0, 5, 1, "  0.0"},      {12.345L, 0, 2, "12.35"}, {0.125, 0, 2, "0.13"},
        {2.5, 3, 0, "  3"},      {99.96, 3, 1, "100.0"},   {0.006, 0, 2, "0.01"},
        {0.0006, 0, 2, "0.00"},  {-0.004, 0, 2, "0.00"},   {-0.5, 0, 0, "-1"},
        {0.0123, 0, 3, "0.012"}, {1e6, 0, 0, "1000000"},   {-123456, 6, -1, "-1.2E+0005"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.x, c.width, c.decimals), c.text);

    EXPECT_EQ(FormatScientific(0), " 0.00000000000000E+0000");
    EXPECT_EQ(FormatScientific(-2 / 300.0L), "-6.66666666666667E-0003");
    // Sixteen nines don't fit the fifteen digits shown, so the rounding carries into the exponent.
    EXPECT_EQ(FormatScientific(9.999999999999999L), " 1.00000000000000E+0001");
}

TEST(RealNumbers, ATextMustBeANumberToItsEnd)
{
    EXPECT_EQ(ParseInteger("  +42"), 42);
    EXPECT_EQ(ParseInteger("-$1f"), -31);
    EXPECT_EQ(ParseInteger("-2147483648"), std::numeric_limits<std::int32_t>::min());
    // Blanks may lead but not trail, and the last text is one above the largest value.
    for (const char* text : {"", "-", "$", "4 ", "1.0", "--1", "2147483648"})
        EXPECT_FALSE(ParseInteger(text)) << text;

    EXPECT_EQ(ParseReal(" -2.50000000000000E+0002"), -250);
    EXPECT_EQ(ParseReal(".5"), 0.5);
    // The C library's own conversion would accept "nan", "inf" and "0x10", so these need refusing
    // separately.
    for (const char* text : {"", ".", "1e", "1,5", "nan", "inf", "0x10", "+-1", "1e99999"})
        EXPECT_FALSE(ParseReal(text)) << text;
}

TEST(RealNumbers, ExtendedHasTheCoprocessorsTenBytes)
{
    MemoryStream stream;
    stream.WriteExtended(-30);
    stream.WriteExtended(0);
    // Low byte first: -30 is -1.875 * 2^4, so the mantissa's top byte is F0 and the exponent 16383
    // + 4 = 4003h, which the sign bit turns into C003h.
    EXPECT_EQ(stream.Bytes(), "\0\0\0\0\0\0\0\xF0\x03\xC0"s + std::string(10, '\0'));

    using Limits = std::numeric_limits<Extended>;
    for (const Extended x : {0.1L, 28799.99L, Limits::denorm_min(), -Limits::infinity()})
        EXPECT_EQ(DecodeExtended(EncodeExtended(x)), x);
    EXPECT_TRUE(std::isnan(DecodeExtended(EncodeExtended(NAN))));
}

TEST(TextFiles, ReadBackWhatWasWrittenAndFailAtTheEnd)
{
    TextWriter writer;
    writer.WriteLine("title");
    writer.WriteLine("7 " + FormatScientific(0.25) + " rest");
    ASSERT_TRUE(writer.Text().starts_with("title\r\n"));

    // A bare \n ends a line as well, and the 1Ah ends the text, so "unseen" is never reached.
    TextReader reader(writer.Text() + "bare\n\x1Aunseen");
    EXPECT_EQ(reader.ReadLine(), "title");
    EXPECT_EQ(reader.ReadInteger(), 7);
    EXPECT_EQ(reader.ReadReal(), 0.25);
    reader.SkipLine();
    EXPECT_EQ(reader.ReadLine(), "bare");
    EXPECT_TRUE(reader.AtEnd() && reader.Ok());
    reader.ReadInteger();
    EXPECT_EQ(reader.Status(), Error::DiskRead);
}

TEST(TextFiles, ABadNumberSticks)
{
    TextReader reader("11 5");
    // 11 lies outside 0 to 10. The error then holds, so the valid 5 reads as 0 too.
    EXPECT_EQ(reader.ReadInteger(0, 10), 0);
    EXPECT_EQ(reader.ReadInteger(), 0);
    EXPECT_EQ(reader.Status(), Error::InvalidNumber);
}

TEST(CodePage, ConvertsBothWaysAndMarksWhatItLacks)
{
    EXPECT_EQ(ToUtf8("5 \xE6V \xC9\xCD"), "5 µV ╔═");
    // A character the code page lacks becomes one question mark however many bytes it had, whereas
    // malformed bytes give one each.
    EXPECT_EQ(FromUtf8("Müller ═ 睡 \xFF\xC3"), "M\x81ller \xCD ? ??");
}

} // namespace
} // namespace dos
