// Running an outside program, which is any executable of the host.
#pragma once

#include "platform/host/spawn.h"

#include <string_view>

namespace dos {

// Waits for its end and answers as host::Spawn does. An argument that is a full DOS path, such as
// C:\DATA, reaches the program as a host path; every other reaches it as it is.
std::optional<int> Spawn(std::string_view program, const std::vector<std::string>& arguments,
                         host::ChildStreams streams);

} // namespace dos
