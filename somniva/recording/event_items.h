// What a scorer can score, as plain values. Times are seconds from the start of the recording.
#pragma once

#include "platform/dos/stream.h"
#include "somniva/support/maths.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace somniva {

// Also the type word of an event in the event file, where other values can occur.
enum TEventKind : std::uint16_t {
    ekNone = 0,
    ekStages = 1,
    ekApneas = 2,
    ekLimbMovements = 3,
    ekAnnotations = 4,
    ekMarkedPeriods = 5,
    ekDeleted = 0x7FFF,
};

// A foreign file can hold any byte as a kind or a stage: check one before using it as an index.
enum TApneaKind : std::uint8_t { akObstructive, akCentral, akMixed, akUnknown, akHypopnea };
enum TLimbMovementKind : std::uint8_t {
    lkLeft,
    lkRight,
    lkBoth,
    lkUnknown,
    lkArousal,
    lkNoArousal,
};

// 'W', '1' to '4', 'R', 'M' or NotScored.
using TSleepStage = char;
inline constexpr TSleepStage NotScored = ' ';
inline constexpr int EpochSeconds = 30;
inline constexpr int EpochsPerHour = 120;

struct TStageItem {
    // The stage of the epoch that holds that second.
    TStageItem(std::int32_t seconds, TSleepStage stage)
        : Epoch(seconds / EpochSeconds), Stage(stage)
    {
    }

    Extended Time() const { return Extended{EpochSeconds} * Epoch; }
    bool operator==(const TStageItem&) const = default;

    int Epoch;
    TSleepStage Stage;
};

// The items below are stored as lists that end in a terminator, which is what their default
// constructors make.

struct TTimedItem {
    TTimedItem() = default;
    // A negative start becomes 0, and a duration stops at the 655.35 s that can be stored.
    TTimedItem(Extended start, Extended duration);

    // The start, for exact comparisons.
    std::int64_t Hundredths() const { return std::int64_t{StartSeconds} * 100 + StartHundredths; }
    Extended Time() const { return Hundredths() / 100.0L; }
    Extended Duration() const { return DurationHundredths / 100.0L; }

    bool IsTerminator() const { return DurationHundredths == 0; }
    void Load(dos::Stream& stream);
    void Store(dos::Stream& stream) const;
    bool operator==(const TTimedItem&) const = default;

    std::int32_t StartSeconds = 0;
    std::uint8_t StartHundredths = 0;
    std::uint16_t DurationHundredths = 0;
};

template <class TKind, TKind TerminatorKind>
struct TClassifiedItem : TTimedItem {
    TClassifiedItem() = default;
    TClassifiedItem(Extended start, Extended duration, TKind kind)
        : TTimedItem(start, duration), Kind(kind)
    {
    }

    int DiskSize() const { return 8; }
    void Load(dos::Stream& stream)
    {
        TTimedItem::Load(stream);
        Kind = static_cast<TKind>(stream.ReadByte());
    }
    void Store(dos::Stream& stream) const
    {
        TTimedItem::Store(stream);
        stream.WriteByte(Kind);
    }
    bool operator==(const TClassifiedItem&) const = default;

    TKind Kind = TerminatorKind;
};

using TApneaItem = TClassifiedItem<TApneaKind, akObstructive>;
using TLimbMovementItem = TClassifiedItem<TLimbMovementKind, lkUnknown>;

class TAnnotationItem {
public:
    TAnnotationItem() = default;
    // The time is rounded, and becomes 0 when it is negative; the text is cut to 255 characters.
    TAnnotationItem(Extended time, std::string_view text);

    Extended Time() const { return seconds; }
    const std::string& GetText() const { return text; }

    bool IsTerminator() const { return seconds < 0; }
    int DiskSize() const { return 5 + static_cast<int>(text.size()); }
    void Load(dos::Stream& stream);
    void Store(dos::Stream& stream) const;
    bool operator==(const TAnnotationItem&) const = default;

private:
    std::int32_t seconds = -1;
    std::string text;
};

struct TMarkedPeriodItem {
    Extended Time() const { return StartTime; }
    Extended Duration() const { return PeriodDuration; }

    bool IsTerminator() const { return StartTime == 0 && PeriodDuration == 0; }
    int DiskSize() const { return 20; }
    void Load(dos::Stream& stream);
    void Store(dos::Stream& stream) const;
    bool operator==(const TMarkedPeriodItem&) const = default;

    Extended StartTime = 0;
    Extended PeriodDuration = 0;
};

} // namespace somniva
