// Blocks of bytes of any size, kept under keys in memory or in a swap file.
#pragma once

#include "platform/dos/stream.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace somniva {

class TBlockStore {
public:
    using TKey = std::int64_t;
    using TBytes = std::vector<std::uint8_t>;

    virtual ~TBlockStore() = default;

    // Both are empty on failure.
    virtual std::optional<TKey> Put(TBytes bytes) = 0;
    virtual std::optional<TBytes> Get(TKey key) = 0;
    // False, and a size of 0, for a key that is not in use.
    virtual bool Delete(TKey key) = 0;
    virtual std::size_t BlockSize(TKey key) const = 0;
};

// The smallest number from 0 up that is not a key of the map.
template <class Key, class Value>
Key FirstFreeKey(const std::map<Key, Value>& map)
{
    Key key = 0;
    while (map.contains(key))
        ++key;
    return key;
}

class TMemBlockStore : public TBlockStore {
public:
    std::optional<TKey> Put(TBytes bytes) override;
    std::optional<TBytes> Get(TKey key) override;
    bool Delete(TKey key) override { return blocks.erase(key) != 0; }
    std::size_t BlockSize(TKey key) const override;

    std::int64_t TotalSize() const;

private:
    std::map<TKey, TBytes> blocks;
};

// A block's key is its offset in the file; it goes into the first gap that holds it.
class TFileBlockStore : public TBlockStore {
public:
    // Makes the file in the TEMP directory. Without a file every Put fails.
    TFileBlockStore();
    // Erases it.
    ~TFileBlockStore() override;

    std::optional<TKey> Put(TBytes bytes) override;
    std::optional<TBytes> Get(TKey key) override;
    bool Delete(TKey key) override { return sizes.erase(key) != 0; }
    std::size_t BlockSize(TKey key) const override;

private:
    TKey NewKey(std::size_t size) const;
    bool Succeeded();

    std::string fileName;
    std::unique_ptr<dos::FileStream> stream;
    std::map<TKey, std::size_t> sizes;
};

// Empty when TEMP is not set.
std::string GetTempDir();
// A name that no file has; fatal when none is found. `ext` comes without a ".".
std::string MakeSwapFileName(const std::string& dir, const std::string& ext);

} // namespace somniva
