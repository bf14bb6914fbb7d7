// A file of records under keys, kept as an SQLite database that several processes may add to:
//   format(description BLOB)                  one row: whatever the file's creator gave
//   records(id INTEGER, key BLOB, data BLOB)  indexed by key
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace host {

class RecordStore {
public:
    enum class Result {
        Ok,
        Missing,
        Exists,
        Busy,
        Denied,
        DuplicateKey,
        DiskFull,
        NotAStore,
        Failed
    };
    enum class Keys { Unique, MayRepeat };

    // The file appears complete or not at all, and never in the place of another.
    [[nodiscard]] static Result Create(const std::string& path, std::string_view description,
                                       Keys keys);

    [[nodiscard]] Result Open(const std::string& path);
    const std::string& Description() const { return description; }

    // The record is on the disk on return.
    [[nodiscard]] Result Insert(std::string_view key, std::string_view data);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    Result Connect(const std::string& path, int flags);
    Result Initialise(std::string_view description, Keys keys);

    std::unique_ptr<sqlite3, Closer> database;
    std::string description;
};

} // namespace host
