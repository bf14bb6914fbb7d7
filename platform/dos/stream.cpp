#include "platform/dos/stream.h"

#include "platform/dos/files.h"

#include <algorithm>

namespace dos {

void Stream::Seek(std::int64_t offset)
{
    if (Ok())
        position = std::max<std::int64_t>(offset, 0);
}

void Stream::Read(std::span<std::byte> buffer)
{
    if (Ok())
        status = ReadAt(position, buffer);
    if (Ok())
        position += std::ssize(buffer);
    else
        std::ranges::fill(buffer, std::byte{0});
}

void Stream::Write(std::span<const std::byte> bytes)
{
    if (Ok())
        status = WriteAt(position, bytes);
    if (Ok())
        position += std::ssize(bytes);
}

void Stream::Truncate()
{
    if (Ok())
        status = Resize(position);
}

Error Stream::Commit()
{
    if (Ok())
        status = Sync();
    return status;
}

std::string Stream::ReadText(std::size_t length)
{
    std::string text(length, '\0');
    Read(as_writable_bytes(std::span(text)));
    return text;
}

std::uint8_t Stream::ReadByte()
{
    std::byte value{};
    Read({&value, 1});
    return to_integer<std::uint8_t>(value);
}

std::uint16_t Stream::ReadWord()
{
    const unsigned low = ReadByte(), high = ReadByte();
    return Ok() ? static_cast<std::uint16_t>(high << 8 | low) : 0;
}

std::int32_t Stream::ReadLong()
{
    const std::uint32_t low = ReadWord(), high = ReadWord();
    return Ok() ? static_cast<std::int32_t>(high << 16 | low) : 0;
}

Extended Stream::ReadExtended()
{
    ExtendedBytes bytes;
    Read(bytes);
    return DecodeExtended(bytes);
}

void Stream::WriteText(std::string_view text)
{
    Write(as_bytes(std::span(text)));
}

void Stream::WriteByte(std::uint8_t value)
{
    Write(as_bytes(std::span(&value, 1)));
}

void Stream::WriteWord(std::uint16_t value)
{
    WriteByte(static_cast<std::uint8_t>(value));
    WriteByte(static_cast<std::uint8_t>(value >> 8));
}

void Stream::WriteLong(std::int32_t value)
{
    WriteWord(static_cast<std::uint16_t>(value));
    WriteWord(static_cast<std::uint16_t>(value >> 16));
}

void Stream::WriteExtended(Extended value)
{
    Write(EncodeExtended(value));
}

std::unique_ptr<FileStream> FileStream::Open(std::string_view path, host::OpenMode mode)
{
    auto stream = std::make_unique<FileStream>();
    if (OpenFile(stream->file, path, mode) != Error::None)
        return nullptr;
    return stream;
}

std::int64_t FileStream::Size() const
{
    return file.Status().value_or(host::FileStatus{}).Size;
}

Error FileStream::ReadAt(std::int64_t offset, std::span<std::byte> buffer)
{
    std::size_t count = 0;
    if (const int error = file.ReadAt(offset, buffer, count))
        return FromHostError(error, Error::DiskRead);
    return count == buffer.size() ? Error::None : Error::DiskRead;
}

Error FileStream::WriteAt(std::int64_t offset, std::span<const std::byte> bytes)
{
    return FromHostError(file.WriteAt(offset, bytes), Error::DiskWrite);
}

Error FileStream::Resize(std::int64_t size)
{
    return FromHostError(file.Truncate(size), Error::DiskWrite);
}

Error FileStream::Sync()
{
    return FromHostError(file.Sync(), Error::DiskWrite);
}

Error MemoryStream::ReadAt(std::int64_t offset, std::span<std::byte> buffer)
{
    if (offset + std::ssize(buffer) > Size())
        return Error::DiskRead;
    std::ranges::copy(as_bytes(std::span(bytes)).subspan(offset, buffer.size()), buffer.begin());
    return Error::None;
}

Error MemoryStream::WriteAt(std::int64_t offset, std::span<const std::byte> data)
{
    bytes.resize(std::max(Size(), offset + std::ssize(data)));
    std::ranges::copy(data, as_writable_bytes(std::span(bytes)).begin() + offset);
    return Error::None;
}

Error MemoryStream::Resize(std::int64_t size)
{
    bytes.resize(size);
    return Error::None;
}

} // namespace dos
