#include "platform/pc/record_manager/protocol.h"

#include "platform/dos/stream.h"

namespace pc::records {
namespace {

constexpr int CursorOffset = 38; // within the position block

} // namespace

ParameterBlock ParameterBlock::Read(const Machine& machine, FarPtr address)
{
    return {.Data = machine.ReadPointer(address),
            .DataLength = machine.ReadWord(address + 4),
            .Position = machine.ReadPointer(address + 6),
            .Op = machine.ReadWord(address + 14),
            .Key = machine.ReadPointer(address + 16),
            .KeyNumber = machine.ReadByte(address + 21),
            .StatusWord = machine.ReadPointer(address + 22),
            .Interface = machine.ReadWord(address + 26)};
}

void ParameterBlock::Write(Machine& machine, FarPtr address) const
{
    machine.WritePointer(address, Data);
    machine.WriteWord(address + 4, DataLength);
    machine.WritePointer(address + 6, Position);
    machine.WritePointer(address + 10, Position + CursorOffset);
    machine.WriteWord(address + 14, Op);
    machine.WritePointer(address + 16, Key);
    machine.WriteByte(address + 20, KeyBufferSize);
    machine.WriteByte(address + 21, KeyNumber);
    machine.WritePointer(address + 22, StatusWord);
    machine.WriteWord(address + 26, Interface);
}

std::optional<FileDescription> FileDescription::Decode(std::string_view bytes)
{
    dos::MemoryStream in{std::string(bytes)};
    FileDescription file;
    file.RecordLength = in.ReadWord();
    file.PageSize = in.ReadWord();
    int keysLeft = in.ReadWord();
    in.ReadLong();
    file.Flags = in.ReadWord();
    in.ReadWord();
    file.Preallocation = in.ReadWord();
    while (keysLeft > 0 && in.Ok()) {
        KeySegment& segment = file.Segments.emplace_back();
        segment.Position = in.ReadWord();
        segment.Length = in.ReadWord();
        segment.Flags = in.ReadWord();
        in.ReadLong();
        segment.ExtendedType = in.ReadByte();
        segment.NullValue = in.ReadByte();
        in.ReadLong();
        if (!(segment.Flags & SegmentFollows))
            --keysLeft;
    }
    return in.Ok() ? std::optional(file) : std::nullopt;
}

// The zeros are reserved fields and counts that are not kept.
std::string FileDescription::Encode() const
{
    dos::MemoryStream out;
    out.WriteWord(RecordLength);
    out.WriteWord(PageSize);
    out.WriteWord(static_cast<Word>(KeyLengths().size()));
    out.WriteLong(0);
    out.WriteWord(Flags);
    out.WriteWord(0);
    out.WriteWord(Preallocation);
    for (const KeySegment& segment : Segments) {
        out.WriteWord(segment.Position);
        out.WriteWord(segment.Length);
        out.WriteWord(segment.Flags);
        out.WriteLong(0);
        out.WriteByte(segment.ExtendedType);
        out.WriteByte(segment.NullValue);
        out.WriteLong(0);
    }
    return out.Bytes();
}

std::vector<int> FileDescription::KeyLengths() const
{
    std::vector<int> lengths;
    int length = 0;
    for (const KeySegment& segment : Segments) {
        length += segment.Length;
        if (!(segment.Flags & SegmentFollows)) {
            lengths.push_back(length);
            length = 0;
        }
    }
    return lengths;
}

} // namespace pc::records
