// A small file that one process at a time may replace as a whole. The lock is on the file itself
// and passes to each new version before that takes the name, so there is no moment without it and
// nothing to clean up after a crash.
#pragma once

#include "platform/host/file_system.h"
#include "somniva/recording/write_failure.h"

#include <string>
#include <string_view>

namespace somniva {

class TExclusiveFile {
public:
    explicit TExclusiveFile(std::string name) : path(std::move(name)) {}

    // Takes the lock of the file that has the name now, unless that is held already. A file that
    // has vanished needs none: Replace brings it back.
    [[nodiscard]] TWriteFailure Claim();
    // Only after Claim.
    [[nodiscard]] TWriteFailure Replace(std::string_view bytes);
    // Fails when the name is taken. In a directory that a group shares, so does the file.
    [[nodiscard]] TWriteFailure Create(std::string_view bytes);
    void Release() { locked.Close(); }

private:
    std::string path;
    host::File locked;
};

} // namespace somniva
