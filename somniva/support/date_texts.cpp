/*
 * Tests, normalizes and converts date and time texts by cutting fields at fixed positions: 0 and 3
 * for the first two numbers, 6 for the last. A date first goes through NormalizeDateStr, which
 * brings the accepted long and short forms to dd/mm/yyyy so that those positions hold. Conversions
 * to seconds use TDate::Parse and TTime::Parse, which call back into the tests here. Nothing is
 * stored between calls, but a two-digit year depends on the clock, which supplies its century.
 */
#include "somniva/support/date_texts.h"

#include "somniva/support/date_time.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"

#include <algorithm>
#include <chrono>

namespace somniva {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int MonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int FirstYear = 1582;
constexpr int LastYear = 3000;
constexpr chrono::sys_days FirstDay = chrono::year(FirstYear) / 1 / 1;
// The last day whose year still fits the four digits of a date text; SecondsToDateStr goes no
// further.
constexpr chrono::sys_days LastWritableDay = chrono::year(9999) / 12 / 31;

bool HasSeparators(std::string_view s)
{
    constexpr std::string_view Separators = ":;,. -\"\\/`'";
    return s.size() > 5 && Separators.find(s[2]) != Separators.npos &&
           Separators.find(s[5]) != Separators.npos;
}

// The month is tested first because it indexes MonthDays. In a leap year the condition adds one
// day to February, so "29/02" passes with 28 + 1.
bool HasDayAndMonth(std::string_view s, bool leapYear)
{
    if (!IsIntInRange(Slice(s, 3, 2), 1, 12))
        return false;
    const int month = StrToInt(Slice(s, 3, 2));
    return IsIntInRange(Slice(s, 0, 2), 1, MonthDays[month - 1] + (month == 2 && leapYear));
}

} // namespace

bool IsLeapYear(int year)
{
    return chrono::year(year).is_leap();
}

bool IsIntInRange(std::string_view field, int lowest, int highest)
{
    if (field.size() < 2 || field[1] == ' ' || !IsWord(field))
        return false;
    const int value = StrToWord(field);
    return value >= lowest && value <= highest;
}

bool IsTimeStr(std::string_view s)
{
    return IsIntInRange(Slice(s, 0, 2), 0, 23) && IsIntInRange(Slice(s, 3, 2), 0, 59) &&
           IsIntInRange(Slice(s, 6, 2), 0, 59) && HasSeparators(s);
}

// Two digits do not tell the century, so every fourth year counts as a leap year and "29/02/00"
// passes.
bool IsShortDateStr(std::string_view s)
{
    const std::string year = Slice(s, 6, 2);
    return IsIntInRange(year, 0, 99) && HasDayAndMonth(s, StrToWord(year) % 4 == 0);
}

bool IsDateStr(std::string_view s)
{
    const std::string date = NormalizeDateStr(s);
    const std::string year = Slice(date, 6, 4);
    // The range test stands first, so the year is converted for the leap-year rule only once it is
    // known to be a number.
    return IsIntInRange(year, FirstYear, LastYear) && HasSeparators(date) &&
           HasDayAndMonth(date, IsLeapYear(StrToInt(year)));
}

bool IsDateTimeStr(std::string_view s)
{
    std::string date, time;
    return SplitDateTimeStr(s, date, time);
}

bool SplitDateTimeStr(std::string_view s, std::string& dateText, std::string& timeText)
{
    // The 20 characters are 11 of date, one between and 8 of time. On failure both outputs keep
    // their old values.
    if (s.size() != 20 || !IsDateStr(s.substr(0, 11)) || !IsTimeStr(s.substr(12)))
        return false;
    dateText = s.substr(0, 11);
    timeText = s.substr(12);
    return true;
}

// The month name goes first, because the length test below expects a two-digit month. With the
// clock in 2024, "07.Mar.96" becomes "07.03.96" and then "07.03.2096". Separators are kept and
// nothing is validated; IsDateStr does that on the result.
std::string NormalizeDateStr(std::string_view s)
{
    std::string date = Trim(s);
    for (int month = 1; month <= 12; ++month) {
        if (EqualIgnoringCase(Slice(date, 3, 3), MonthNames[month - 1]))
            date.replace(3, 3, IntToStrZ(month, 2));
    }
    if (date.size() == 8)
        date.insert(6, Slice(CurrentYearStr(), 0, 2));
    return date;
}

std::string MakeTimeStr(int hour, int minute, int second)
{
    return IntToStrZ(hour, 2) + TimeSeparator + IntToStrZ(minute, 2) + TimeSeparator +
           IntToStrZ(second, 2);
}

std::string MakeDateStr(int day, int month, int year)
{
    // Integer division strips the clock's year to its century: in 2024, 96 becomes 2000 + 96 =
    // 2096.
    if (year < 100)
        year += CurrentDateTime().Date.Year / 100 * 100;
    return IntToStrZ(day, 2) + DateSeparator + IntToStrZ(month, 2) + DateSeparator +
           IntToStrZ(year, 4);
}

std::string MakeShortDateStr(std::string_view s)
{
    const std::string date = NormalizeDateStr(s);
    return Slice(date, 0, 6) + Slice(date, 8, 2);
}

std::string LongDateStr(std::string_view s)
{
    const auto date = TDate::Parse(s);
    if (!date)
        return Spaces(11);
    // Parse has limited the month to 1 to 12, so the index into MonthNames stays in bounds.
    return IntToStrZ(date->Day, 2) + LongDateSeparator + std::string(MonthNames[date->Month - 1]) +
           LongDateSeparator + IntToStrZ(date->Year, 4);
}

std::string LongTimeStr(std::string_view s)
{
    if (!IsTimeStr(s))
        return Spaces(8);
    std::string time(s);
    time[2] = time[5] = TimeSeparator;
    return time;
}

std::string LongDateTimeStr(std::string_view dateText, std::string_view timeText)
{
    return LongDateStr(dateText) + ' ' + LongTimeStr(timeText);
}

std::int64_t DateStrToSeconds(std::string_view s)
{
    const auto date = TDate::Parse(s);
    if (!date)
        return -1;
    // The chrono calendar is Gregorian throughout, with no gap in October 1582. The first day
    // gives 0, the second 86400.
    const chrono::sys_days day = chrono::year(date->Year) / date->Month / date->Day;
    return (day - FirstDay).count() * SecondsPerDay;
}

std::int64_t TimeStrToSeconds(std::string_view s)
{
    const auto time = TTime::Parse(s);
    return time ? time->Hour * 3600 + time->Minute * 60 + time->Second : -1;
}

std::string SecondsToDateStr(std::int64_t seconds)
{
    // A negative count ends up on 1 January 1582, a huge one on 31 December 9999.
    const chrono::days days(
        std::clamp<std::int64_t>(seconds / SecondsPerDay, 0, (LastWritableDay - FirstDay).count()));
    const chrono::year_month_day date = FirstDay + days;
    return MakeDateStr(static_cast<int>(unsigned{date.day()}),
                       static_cast<int>(unsigned{date.month()}), int{date.year()});
}

std::string SecondsToTimeStr(std::int64_t seconds)
{
    // What is left after whole days: 83700 gives 83700 / 3600 = 23 hours, 1395 % 60 = 15 minutes
    // and 0 seconds.
    const int ofDay = static_cast<int>(seconds % SecondsPerDay);
    return MakeTimeStr(ofDay / 3600, ofDay / 60 % 60, ofDay % 60);
}

std::string SecondsToDateTimeStr(std::int64_t seconds)
{
    return LongDateTimeStr(SecondsToDateStr(seconds), SecondsToTimeStr(seconds));
}

std::string CurrentDateStr()
{
    return CurrentDateTime().GetDateText();
}

std::string CurrentTimeStr()
{
    return CurrentDateTime().GetTimeText();
}

std::string CurrentYearStr()
{
    return IntToStr(CurrentDateTime().Date.Year);
}

} // namespace somniva
