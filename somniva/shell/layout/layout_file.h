// The layout file (.PAR), from which the windows, their traces and their synchronisation are
// rebuilt; docs/file-formats.md describes it.
#pragma once

#include <string>

namespace somniva {

// The recording's own, in the current directory.
std::string ParFileName();

// Ends the scoring mode and replaces the windows. Nothing happens when the file is missing; when
// it cannot be used, a box says so and the windows stay. Filters that do not suit the sample
// frequency of their trace are left out, and one box says so.
void ReadLayoutFile(const std::string& fileName);
// After a failure, which the caller reports, the old file is as it was.
[[nodiscard]] bool WriteLayoutFile(const std::string& fileName);

// Other programs use the extension too.
bool IsLayoutFile(const std::string& fileName);

} // namespace somniva
