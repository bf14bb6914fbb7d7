// A time of day, a date, and the two together, as values.
#pragma once

#include "platform/dos/stream.h"
#include "somniva/support/date_texts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace somniva {

// In all three, Parse is empty and a setter changes nothing when a text is invalid.
struct TTime {
    int Hour = 0, Minute = 0, Second = 0;

    static std::optional<TTime> Parse(std::string_view text);
    static TTime Load(dos::Stream& stream);
    void Store(dos::Stream& stream) const;

    std::string GetText() const;
    void SetText(std::string_view text);
    std::int64_t Seconds() const;
    bool operator==(const TTime&) const = default;
};

struct TDate {
    int Day = 1, Month = 1, Year = 1582;

    static std::optional<TDate> Parse(std::string_view text);
    static TDate Load(dos::Stream& stream);
    void Store(dos::Stream& stream) const;

    std::string GetText() const;
    void SetText(std::string_view text);
    std::int64_t Seconds() const;
    bool operator==(const TDate&) const = default;
};

struct TDateTime {
    TDate Date;
    TTime Time;

    static std::optional<TDateTime> Parse(std::string_view dateText, std::string_view timeText);
    static TDateTime Load(dos::Stream& stream);
    void Store(dos::Stream& stream) const;

    std::string GetDateText() const { return Date.GetText(); }
    std::string GetTimeText() const { return Time.GetText(); }
    // As in "07.Mar.1996 23:15:00".
    std::string GetText() const;
    void SetTexts(std::string_view dateText, std::string_view timeText);
    std::int64_t Seconds() const { return Date.Seconds() + Time.Seconds(); }
    void AddSeconds(std::int64_t seconds);
    bool operator==(const TDateTime&) const = default;
};

TDateTime CurrentDateTime();

} // namespace somniva
