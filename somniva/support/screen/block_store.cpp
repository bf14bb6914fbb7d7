/*
 * Stores byte blocks either in a map or in a swap file. The file store keeps only offsets and
 * lengths in memory: Put finds a gap, writes there and then records the block, and Get reads it
 * back by that record. Deleting a block just drops its record, which frees the gap for a later
 * Put.
 */
#include "somniva/support/screen/block_store.h"

#include "platform/dos/files.h"
#include "platform/dos/program.h"
#include "somniva/support/disk.h"
#include "somniva/support/input/events.h"
#include "somniva/support/program_error.h"

namespace somniva {

std::optional<TBlockStore::TKey> TMemBlockStore::Put(TBytes bytes)
{
    return blocks.emplace(FirstFreeKey(blocks), std::move(bytes)).first->first;
}

std::optional<TBlockStore::TBytes> TMemBlockStore::Get(TKey key)
{
    return blocks.contains(key) ? std::optional(blocks.at(key)) : std::nullopt;
}

std::size_t TMemBlockStore::BlockSize(TKey key) const
{
    return blocks.contains(key) ? blocks.at(key).size() : 0;
}

std::int64_t TMemBlockStore::TotalSize() const
{
    std::int64_t total = 0;
    for (const auto& [key, bytes] : blocks)
        total += std::ssize(bytes);
    return total;
}

// `fileName` is declared before `stream` and so is ready when the stream opens it.
TFileBlockStore::TFileBlockStore()
    : fileName(MakeSwapFileName(GetTempDir(), "$$$")),
      stream(dos::FileStream::Open(fileName, host::OpenMode::CreateNew))
{
}

TFileBlockStore::~TFileBlockStore()
{
    if (!stream)
        return;
    // Closes the file before it is deleted.
    stream.reset();
    if (const dos::Error error = dos::DeleteFile(fileName); error != dos::Error::None)
        dos::RunError(error);
}

std::optional<TBlockStore::TKey> TFileBlockStore::Put(TBytes bytes)
{
    // An empty block would take up no room, so the next block could get the same offset and thus
    // the same key.
    if (!stream || bytes.empty())
        return std::nullopt;
    const TKey key = NewKey(bytes.size());
    stream->Seek(key);
    stream->Write(std::as_bytes(std::span(bytes)));
    if (!Succeeded())
        return std::nullopt;
    // Recorded only after a successful write, so a failed Put leaves its gap free.
    sizes[key] = bytes.size();
    return key;
}

std::optional<TBlockStore::TBytes> TFileBlockStore::Get(TKey key)
{
    // Also covers a store without a file, since no key is ever recorded there.
    if (!sizes.contains(key))
        return std::nullopt;
    TBytes bytes(BlockSize(key));
    stream->Seek(key);
    stream->Read(std::as_writable_bytes(std::span(bytes)));
    return Succeeded() ? std::optional(std::move(bytes)) : std::nullopt;
}

std::size_t TFileBlockStore::BlockSize(TKey key) const
{
    return sizes.contains(key) ? sizes.at(key) : 0;
}

TBlockStore::TKey TFileBlockStore::NewKey(std::size_t size) const
{
    // The map is sorted by offset, so one pass meets the gaps in file order. With 100 bytes at 0
    // and 50 at 300, a block of 200 goes to 100, while one of 201 goes behind the last block, to
    // 350.
    TKey gap = 0;
    for (const auto& [offset, length] : sizes) {
        if (offset - gap >= static_cast<TKey>(size))
            break;
        gap = offset + static_cast<TKey>(length);
    }
    return gap;
}

// Also readies the stream for the next block.
bool TFileBlockStore::Succeeded()
{
    const bool ok = stream->Ok();
    stream->Reset();
    return ok;
}

std::string GetTempDir()
{
    return dos::GetEnv("TEMP").value_or("");
}

std::string MakeSwapFileName(const std::string& dir, const std::string& ext)
{
    constexpr unsigned attempts = 100;
    constexpr std::size_t digitCount = 8;
    const std::string folder = dir.empty() ? dir : AddBackslash(dir);
    for (unsigned attempt = 0; attempt < attempts; ++attempt) {
        // The tick count gives a starting number that differs between runs, and each attempt adds
        // one. It is padded to eight digits, as in 00012345.
        const std::string digits = std::to_string(GetBiosTicks() + attempt);
        const std::string name =
            folder + std::string(digitCount - digits.size(), '0') + digits + "." + ext;
        if (!dos::FindEntry(name))
            return name;
    }
    FatalError("Unable to create swapfile");
}

} // namespace somniva
