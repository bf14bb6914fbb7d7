/*
 * Checks the date and time texts that are accepted, the conversion between texts and seconds, and
 * the arithmetic and storage of TDateTime. The free functions work on fixed-width texts, and those
 * that complete a two-digit year depend on the clock, which the sandbox sets.
 */
#include "somniva/support/date_time.h"
#include "tests/fixtures/sandbox.h"

#include <gtest/gtest.h>

namespace somniva {
namespace {

using namespace std::string_literals;

TEST(Dates, AcceptedAndRefusedTexts)
{
    // A time may have a blank for its leading zero, but its columns must line up, so "7:30:00"
    // fails. Years run from 1582 to 3000, and 1900 is not a leap year.
    const struct {
        bool (*test)(std::string_view);
        std::vector<const char*> accepted, refused;
    } cases[] = {
        {IsTimeStr, {"23:59:59", "23.59 59", " 5:00:00x"}, {"24:00:00", "7:30:00", "10x00x00", ""}},
        {IsShortDateStr, {"29/02/96", "29x02x00"}, {"29/02/97", "31/04/96", "01/13/96", "1"}},
        {IsDateStr,
         {"29.Feb.2000", " 07.mar.96 ", "01/01/1582"},
         {"29.Feb.1900", "31.Dec.1581", "01.Jan.3001", "01x01x2000", "  /  /    "}},
        {IsDateTimeStr, {"07.Mar.1996T23:15:00"}, {"07.03.1996 23:15:00", "07.Mar.1996 23:15:00 "}},
    };
    for (const auto& c : cases) {
        for (const char* text : c.accepted)
            EXPECT_TRUE(c.test(text)) << text;
        for (const char* text : c.refused)
            EXPECT_FALSE(c.test(text)) << text;
    }
}

TEST(Dates, TwoDigitYearsLieInTheClocksCentury)
{
    fixtures::Sandbox box;
    box.Clock.Set({1996, 6, 1, 8, 5, 9, 0});
    EXPECT_EQ(LongDateTimeStr("07.MAR.96", "12.30.45"), "07.Mar.1996 12:30:45");
    EXPECT_EQ(MakeDateStr(7, 3, 96), "07/03/1996");
    EXPECT_EQ(MakeShortDateStr("07.Mar.1996"), "07.03.96");
    EXPECT_EQ(CurrentDateStr() + ' ' + CurrentTimeStr(), "01/06/1996 08:05:09");
    // Invalid input gives blanks in the full width of a date with its time, 11 + 1 + 8 characters.
    EXPECT_EQ(LongDateTimeStr("x", "y"), std::string(20, ' '));
}

TEST(Dates, SecondsCountFrom1582)
{
    EXPECT_EQ(DateStrToSeconds("02.01.1582"), 86400);
    // Counts 388 years of 365 days plus 94 leap days by the Gregorian rule throughout. The result
    // exceeds 32 bits.
    EXPECT_EQ(DateStrToSeconds("01.01.1970"), 141714 * SecondsPerDay);
    EXPECT_EQ(DateStrToSeconds("30.02.1970"), -1);
    EXPECT_EQ(SecondsToDateTimeStr(90061), "02.Jan.1582 01:01:01");
    EXPECT_EQ(SecondsToDateStr(-5), "01/01/1582");
}

TEST(Dates, AddingSecondsCrossesMidnightAndLeapDays)
{
    TDateTime moment = TDateTime::Parse("28/02/2024", "23.00.00").value();
    moment.AddSeconds(8 * 3600);
    EXPECT_EQ(moment.GetText(), "29.Feb.2024 07:00:00");
    // The hour 25 is invalid, so the valid date beside it is not taken over either.
    moment.SetTexts("01/01/2000", "25:00:00");
    EXPECT_EQ(moment.GetDateText(), "29/02/2024");

    dos::MemoryStream stream;
    moment.Store(stream);
    // Six 16-bit numbers, low byte first: day 29, month 2, year 0x07E8 = 2024, then the time. The
    // s suffix keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(stream.Bytes(), "\x1D\0\x02\0\xE8\x07\x07\0\0\0\0\0"s);
    stream.Seek(0);
    EXPECT_EQ(TDateTime::Load(stream), moment);
}

} // namespace
} // namespace somniva
