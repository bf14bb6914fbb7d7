// Byte streams with a sticky status: after a failure, reads deliver zeros and writes and seeks do
// nothing until Reset, so a caller tests the status once after a whole operation.
#pragma once

#include "platform/dos/error.h"
#include "platform/dos/real_numbers.h"
#include "platform/host/file_system.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace dos {

class Stream {
public:
    virtual ~Stream() = default;

    Error Status() const { return status; }
    bool Ok() const { return status == Error::None; }
    void Reset() { status = Error::None; }

    std::int64_t Position() const { return position; }
    void Seek(std::int64_t offset);
    virtual std::int64_t Size() const = 0;

    // Reading past the end is a failure.
    void Read(std::span<std::byte> buffer);
    void Write(std::span<const std::byte> bytes);
    // Cuts the stream at the current position.
    void Truncate();
    // Brings what was written to the disk; the answer is the status afterwards.
    Error Commit();

    // Numbers are little-endian.
    std::string ReadText(std::size_t length);
    std::uint8_t ReadByte();
    std::uint16_t ReadWord();
    std::int32_t ReadLong();
    Extended ReadExtended();
    void WriteText(std::string_view text);
    void WriteByte(std::uint8_t value);
    void WriteWord(std::uint16_t value);
    void WriteLong(std::int32_t value);
    void WriteExtended(Extended value);

protected:
    virtual Error ReadAt(std::int64_t offset, std::span<std::byte> buffer) = 0;
    virtual Error WriteAt(std::int64_t offset, std::span<const std::byte> bytes) = 0;
    virtual Error Resize(std::int64_t size) = 0;
    virtual Error Sync() = 0;

private:
    std::int64_t position = 0;
    Error status = Error::None;
};

// An unbuffered stream on a file.
class FileStream : public Stream {
public:
    // Empty when the file cannot be opened that way.
    static std::unique_ptr<FileStream> Open(std::string_view path, host::OpenMode mode);

    std::int64_t Size() const override;

protected:
    Error ReadAt(std::int64_t offset, std::span<std::byte> buffer) override;
    Error WriteAt(std::int64_t offset, std::span<const std::byte> bytes) override;
    Error Resize(std::int64_t size) override;
    Error Sync() override;

private:
    host::File file;
};

// A stream on bytes in memory.
class MemoryStream : public Stream {
public:
    explicit MemoryStream(std::string contents = {}) : bytes(std::move(contents)) {}

    const std::string& Bytes() const { return bytes; }
    std::int64_t Size() const override { return std::ssize(bytes); }

protected:
    Error ReadAt(std::int64_t offset, std::span<std::byte> buffer) override;
    Error WriteAt(std::int64_t offset, std::span<const std::byte> data) override;
    Error Resize(std::int64_t size) override;
    Error Sync() override { return Error::None; }

    std::string bytes;
};

} // namespace dos
