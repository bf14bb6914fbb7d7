// Writes a file whole or not at all: the new contents go to a hidden file beside it, which takes
// its place only when all of it is on the disk.
#pragma once

#include "platform/dos/error.h"
#include "platform/host/file_system.h"

#include <optional>
#include <string>
#include <string_view>

namespace dos {

struct ReplaceOptions {
    // Without them a file keeps its permissions and a new one gets the usual ones.
    std::optional<unsigned> Permissions;
    std::optional<std::int64_t> Modified;
    bool EvenIfReadOnly = false;
    // With Fail, an existing file stays and the answer is FileExists.
    host::WhenTaken WhenTaken = host::WhenTaken::Replace;
};

// The first failure sticks and is Commit's answer. Without a successful Commit the old file stays
// as it was and nothing is left behind. A link to the file stays a link.
class FileReplacement {
public:
    explicit FileReplacement(std::string_view path, const ReplaceOptions& options = {});
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    void Write(std::string_view bytes);
    [[nodiscard]] Error Commit();
    Error Status() const { return status; }

    // The new file, for a holder that must lock it before it takes the old one's place and keep
    // it open afterwards.
    host::File& NewFile() { return file; }

private:
    void Note(int hostError);

    std::string target;
    std::string temporary; // empty when there is nothing to clean up
    host::File file;
    std::optional<std::int64_t> modified;
    host::WhenTaken whenTaken;
    std::int64_t size = 0;
    Error status = Error::None;
};

[[nodiscard]] Error ReplaceFile(std::string_view path, std::string_view bytes,
                                const ReplaceOptions& options = {});

} // namespace dos
