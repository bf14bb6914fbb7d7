/*
 * Rounds scored times to what the file can hold, and reads and writes the items field by field;
 * Load and Store must keep the same order and widths.
 */
#include "somniva/recording/event_items.h"

#include <algorithm>

namespace somniva {

TTimedItem::TTimedItem(Extended start, Extended duration)
{
    start = std::max(start, 0.0L);
    StartSeconds = Trunc(start);
    // 12.997 becomes 12 and 100, not 13 and 0; Hundredths adds that up to 1300 all the same.
    StartHundredths = static_cast<std::uint8_t>(std::min(Round((start - StartSeconds) * 100), 100));
    // A duration under half a hundredth becomes 0, which makes the item a terminator.
    DurationHundredths = static_cast<std::uint16_t>(std::clamp(Round(duration * 100), 0, 0xFFFF));
}

void TTimedItem::Load(dos::Stream& stream)
{
    StartSeconds = stream.ReadLong();
    StartHundredths = stream.ReadByte();
    DurationHundredths = stream.ReadWord();
}

void TTimedItem::Store(dos::Stream& stream) const
{
    stream.WriteLong(StartSeconds);
    stream.WriteByte(StartHundredths);
    stream.WriteWord(DurationHundredths);
}

// A negative time would mark a terminator, and the length of the text must fit one byte.
TAnnotationItem::TAnnotationItem(Extended time, std::string_view text)
    : seconds(std::max(Round(time), 0)), text(text.substr(0, 255))
{
}

void TAnnotationItem::Load(dos::Stream& stream)
{
    seconds = stream.ReadLong();
    text = stream.ReadText(stream.ReadByte());
}

void TAnnotationItem::Store(dos::Stream& stream) const
{
    stream.WriteLong(seconds);
    stream.WriteByte(static_cast<std::uint8_t>(text.size()));
    stream.WriteText(text);
}

void TMarkedPeriodItem::Load(dos::Stream& stream)
{
    StartTime = stream.ReadExtended();
    PeriodDuration = stream.ReadExtended();
}

void TMarkedPeriodItem::Store(dos::Stream& stream) const
{
    stream.WriteExtended(StartTime);
    stream.WriteExtended(PeriodDuration);
}

} // namespace somniva
