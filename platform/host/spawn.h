// Starting another program and waiting for its end. No shell is involved.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

enum class ChildStreams {
    Shared,
    None, // it reads nothing, and what it writes is dropped
};

// The first argument is the program's path. The answer is its exit code; empty when it cannot be
// started or is killed.
std::optional<int> Spawn(std::vector<std::string> arguments, ChildStreams streams);

} // namespace host
