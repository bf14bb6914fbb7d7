/*
 * Turns the bytes of an event file into an image in memory and back again. Read checks the size
 * and the tag before it loads the whole file for Decode, which takes a header of 256 bytes and
 * then the counted events one after another. The stated length of an event is what leads to the
 * next one, so reading stops at the first event that does not fit. Encode writes the same fields,
 * so a change of width or order has to be made on both sides.
 */
#include "somniva/recording/event_image.h"

#include "somniva/recording/block_registry.h"
#include "somniva/support/disk.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"

namespace somniva {
namespace {

constexpr std::string_view Tag = "EVENT 00";
constexpr int IdWidth = 80;
constexpr int DateWidth = 10;
constexpr int TimeWidth = 10;
constexpr int LengthWidth = 10;
constexpr int CountWidth = 8;
constexpr int ReservedWidth = 50;
constexpr int LabelWidth = 80;

// Empty when the event does not lie whole within the stream or its data make no block.
std::optional<TStoredEvent> ReadEvent(dos::Stream& stream)
{
    TStoredEvent event;
    event.Head.Type = static_cast<TEventKind>(stream.ReadWord());
    event.Head.Length = stream.ReadLong();
    event.Head.DateText = stream.ReadText(DateWidth);
    // The last two characters of the field are dropped here; WriteEvent pads the text to its full
    // width again.
    event.Head.TimeText = stream.ReadText(TimeWidth).substr(0, 8);
    event.Head.Label = stream.ReadText(LabelWidth);

    // Worked out in 64 bits, so that no stated length can overflow: 130 leaves 24 data bytes,
    // while 100 gives -6 and is refused. The upper bound keeps a wrong length from asking for more
    // than the stream still holds.
    const std::int64_t dataSize = std::int64_t{event.Head.Length} - EventHeadBytes;
    if (!stream.Ok() || dataSize < 0 || dataSize > stream.Size() - stream.Position())
        return std::nullopt;
    event.Data = stream.ReadText(dataSize);

    // This block only tries out the data and is then dropped. An event whose type has no block
    // keeps its data untested, and they are written back as they were.
    const auto block = BlockRegistry().CreateBlockByType(event.Head.Type);
    if (block && !event.LoadInto(*block))
        return std::nullopt;
    return event;
}

void WriteEvent(dos::Stream& stream, const TStoredEvent& event)
{
    stream.WriteWord(event.Head.Type);
    stream.WriteLong(event.Head.Length);
    stream.WriteText(FitToWidth(event.Head.DateText, DateWidth));
    stream.WriteText(FitToWidth(event.Head.TimeText, TimeWidth));
    stream.WriteText(FitToWidth(event.Head.Label, LabelWidth));
    stream.WriteText(event.Data);
}

} // namespace

TEventFileHeader TEventFileHeader::For(std::string_view patientId, std::string_view recordingId,
                                       const TDateTime& start, std::int32_t seconds)
{
    return {.PatientId = std::string(patientId),
            .RecordingId = std::string(recordingId),
            .StartDateText = start.GetDateText(),
            .StartTimeText = start.GetTimeText(),
            .LengthText = IntToStr(seconds, LengthWidth)};
}

std::optional<TDateTime> TEventFileHeader::Start() const
{
    return TDateTime::Parse(StartDateText, StartTimeText);
}

std::optional<std::int32_t> TEventFileHeader::Seconds() const
{
    if (!IsLongInt(LengthText) || StrToExtended(LengthText) < 0)
        return std::nullopt;
    return Trunc(StrToExtended(LengthText));
}

TStoredEvent TStoredEvent::Of(const TEventBlock& block, std::string_view label,
                              const TDateTime& changed)
{
    dos::MemoryStream data;
    block.Store(data);
    // The next event is found by this length, so DataSize must match what Store wrote: 24 data
    // bytes give 130.
    return {.Head = {.Type = block.GetTypeCode(),
                     .Length = static_cast<std::int32_t>(EventHeadBytes + block.DataSize()),
                     .DateText = changed.GetDateText(),
                     .TimeText = changed.GetTimeText(),
                     .Label = FitToWidth(label, LabelWidth)},
            .Data = data.Bytes()};
}

bool TStoredEvent::LoadInto(TEventBlock& block) const
{
    dos::MemoryStream data(Data);
    block.SetName(Head.Label);
    return block.Load(data);
}

std::optional<TEventImage> TEventImage::Read(const std::string& name)
{
    const auto file =
        FileExists(name) ? dos::FileStream::Open(name, host::OpenMode::Read) : nullptr;
    const std::int64_t size = file ? file->Size() : 0;
    if (!file || size > MaxEventFileBytes || file->ReadText(Tag.size()) != Tag)
        return std::nullopt;
    // Back to the start, because Decode wants the tag too.
    file->Seek(0);
    const std::string bytes = file->ReadText(size);
    return file->Ok() ? Decode(bytes) : std::nullopt;
}

std::optional<TEventImage> TEventImage::Decode(std::string_view bytes)
{
    dos::MemoryStream stream{std::string(bytes)};
    TEventImage image;
    const std::string tag = stream.ReadText(Tag.size());
    image.Header.PatientId = stream.ReadText(IdWidth);
    image.Header.RecordingId = stream.ReadText(IdWidth);
    image.Header.StartDateText = stream.ReadText(DateWidth);
    image.Header.StartTimeText = stream.ReadText(TimeWidth);
    image.Header.LengthText = stream.ReadText(LengthWidth);
    const std::string countText = stream.ReadText(CountWidth);
    image.Header.Reserved = stream.ReadText(ReservedWidth);
    if (!stream.Ok() || tag != Tag || !IsWord(countText))
        return std::nullopt;

    // With a count of 5 and a third event that does not fit, two events remain and Damaged is set.
    // Bytes behind the last counted event are not looked at.
    for (int left = StrToWord(countText); left > 0 && !image.Damaged; --left) {
        if (auto event = ReadEvent(stream))
            image.Events.push_back(std::move(*event));
        else
            image.Damaged = true;
    }
    return image;
}

// Damaged plays no part here: such an image would come out as a shorter file without the rest, so
// callers must not write one.
std::string TEventImage::Encode() const
{
    dos::MemoryStream stream;
    stream.WriteText(Tag);
    stream.WriteText(FitToWidth(Header.PatientId, IdWidth));
    stream.WriteText(FitToWidth(Header.RecordingId, IdWidth));
    stream.WriteText(FitToWidth(Header.StartDateText, DateWidth));
    stream.WriteText(FitToWidth(Header.StartTimeText, TimeWidth));
    stream.WriteText(FitToWidth(Header.LengthText, LengthWidth));
    stream.WriteText(LongToStr(std::ssize(Events), CountWidth));
    stream.WriteText(FitToWidth(Header.Reserved, ReservedWidth));
    for (const TStoredEvent& event : Events)
        WriteEvent(stream, event);
    return stream.Bytes();
}

} // namespace somniva
