// This process as the host sees it: its environment, its program file and requests to end it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace host {

// Empty when the variable is not set or has no text.
std::optional<std::string> GetSetting(const std::string& name);

std::string ProgramPath();

// The bytes of the machine's memory that nothing uses.
std::int64_t FreeMemory();

// From here on SIGINT, SIGTERM and SIGHUP only ask for the end, and a closed pipe or a file size
// limit is a failed write instead of a death.
void CatchEndSignals();

// Asks for the end as SIGTERM does, for example because the display is gone.
void RequestEnd();

// The number of the signal that asked for the end, 0 when none did.
int EndRequest();

void ClearEndRequest();

} // namespace host
