// Dates and times as texts, and as the count of seconds since 1 January 1582 00:00 on which all
// time arithmetic is done.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace somniva {

inline constexpr char TimeSeparator = ':';
inline constexpr char DateSeparator = '/';
inline constexpr char LongDateSeparator = '.';
inline constexpr std::int64_t SecondsPerDay = 86400;

bool IsLeapYear(int year);

// A number in the range whose second character is not a blank.
bool IsIntInRange(std::string_view field, int lowest, int highest);
// hh:mm:ss with any of the usual separators.
bool IsTimeStr(std::string_view s);
// dd/mm/yy with any separators at all.
bool IsShortDateStr(std::string_view s);
// dd/mm/yyyy, dd/mm/yy or dd.Mon.yyyy, from 1582 to 3000.
bool IsDateStr(std::string_view s);
// Exactly the 20 characters of "07.Mar.1996 23:15:00".
bool IsDateTimeStr(std::string_view s);
bool SplitDateTimeStr(std::string_view s, std::string& dateText, std::string& timeText);

// The month as two digits, and a two-digit year in the current century.
std::string NormalizeDateStr(std::string_view s);

std::string MakeTimeStr(int hour, int minute, int second);
std::string MakeDateStr(int day, int month, int year);
std::string MakeShortDateStr(std::string_view s);
// Blanks for an invalid text.
std::string LongDateStr(std::string_view s);
std::string LongTimeStr(std::string_view s);
std::string LongDateTimeStr(std::string_view dateText, std::string_view timeText);

// -1 for an invalid text.
std::int64_t DateStrToSeconds(std::string_view s);
std::int64_t TimeStrToSeconds(std::string_view s);
std::string SecondsToDateStr(std::int64_t seconds);
std::string SecondsToTimeStr(std::int64_t seconds);
std::string SecondsToDateTimeStr(std::int64_t seconds);

std::string CurrentDateStr();
std::string CurrentTimeStr();
std::string CurrentYearStr();

} // namespace somniva
