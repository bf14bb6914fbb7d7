/*
 * Moves the three value types between fields, texts, seconds and stream words. Parsing leaves
 * validation to the tests for texts and then cuts the fields by position; the second counts are
 * likewise obtained by writing the value as a text and converting that. In a stream a time or a
 * date takes three 16-bit words in the order of its fields, and a TDateTime is its date followed
 * by its time, so Load and Store must keep the same order.
 */
#include "somniva/support/date_time.h"

#include "platform/host/clock.h"
#include "somniva/support/numbers.h"

namespace somniva {
namespace {

// The cast restores the sign: a stored 0xFFFF comes back as -1, not as 65535.
int ReadField(dos::Stream& stream)
{
    return static_cast<std::int16_t>(stream.ReadWord());
}

void WriteFields(dos::Stream& stream, std::initializer_list<int> fields)
{
    for (const int field : fields)
        stream.WriteWord(static_cast<std::uint16_t>(field));
}

} // namespace

std::optional<TTime> TTime::Parse(std::string_view text)
{
    if (!IsTimeStr(text))
        return std::nullopt;
    return TTime{StrToInt(text.substr(0, 2)), StrToInt(text.substr(3, 2)),
                 StrToInt(text.substr(6, 2))};
}

TTime TTime::Load(dos::Stream& stream)
{
    // Braces guarantee evaluation from left to right, so the words are read as hour, minute,
    // second. The values are not checked against their ranges.
    return {ReadField(stream), ReadField(stream), ReadField(stream)};
}

void TTime::Store(dos::Stream& stream) const
{
    WriteFields(stream, {Hour, Minute, Second});
}

std::string TTime::GetText() const
{
    return MakeTimeStr(Hour, Minute, Second);
}

void TTime::SetText(std::string_view text)
{
    *this = Parse(text).value_or(*this);
}

// Because it goes through the text, fields that form no valid time, such as hour 24, give -1.
std::int64_t TTime::Seconds() const
{
    return TimeStrToSeconds(GetText());
}

std::optional<TDate> TDate::Parse(std::string_view text)
{
    if (!IsDateStr(text))
        return std::nullopt;
    // IsDateStr normalized a copy of its own, so the text is normalized again here; "07.Mar.1996"
    // has its year at position 7 until then.
    const std::string date = NormalizeDateStr(text);
    return TDate{StrToInt(date.substr(0, 2)), StrToInt(date.substr(3, 2)),
                 StrToInt(date.substr(6, 4))};
}

TDate TDate::Load(dos::Stream& stream)
{
    return {ReadField(stream), ReadField(stream), ReadField(stream)};
}

void TDate::Store(dos::Stream& stream) const
{
    WriteFields(stream, {Day, Month, Year});
}

std::string TDate::GetText() const
{
    return MakeDateStr(Day, Month, Year);
}

void TDate::SetText(std::string_view text)
{
    *this = Parse(text).value_or(*this);
}

std::int64_t TDate::Seconds() const
{
    return DateStrToSeconds(GetText());
}

std::optional<TDateTime> TDateTime::Parse(std::string_view dateText, std::string_view timeText)
{
    const auto date = TDate::Parse(dateText);
    const auto time = TTime::Parse(timeText);
    if (!date || !time)
        return std::nullopt;
    return TDateTime{*date, *time};
}

TDateTime TDateTime::Load(dos::Stream& stream)
{
    return {TDate::Load(stream), TTime::Load(stream)};
}

void TDateTime::Store(dos::Stream& stream) const
{
    Date.Store(stream);
    Time.Store(stream);
}

std::string TDateTime::GetText() const
{
    return LongDateTimeStr(GetDateText(), GetTimeText());
}

void TDateTime::SetTexts(std::string_view dateText, std::string_view timeText)
{
    *this = Parse(dateText, timeText).value_or(*this);
}

void TDateTime::AddSeconds(std::int64_t seconds)
{
    // The total is taken before either half changes, so a carry reaches the date: 31 December 1999
    // 23:59:59 plus 2 gives 1 January 2000 00:00:01.
    const std::int64_t total = Seconds() + seconds;
    Date.SetText(SecondsToDateStr(total));
    Time.SetText(SecondsToTimeStr(total));
}

TDateTime CurrentDateTime()
{
    // One reading of the clock serves both halves, so they cannot fall on different sides of
    // midnight.
    const host::LocalTime now = host::TheClock().Now();
    return {{now.Day, now.Month, now.Year}, {now.Hour, now.Minute, now.Second}};
}

} // namespace somniva
