// The run with /REPORT, which prints the report of the whole recording without a user.
#pragma once

#include <optional>
#include <string>

namespace somniva {

// The last event file that was found; the automatic analysis only when there is no other.
std::optional<std::string> ReportedEventFile();

// False, with the reason on standard error, unless the report was printed and its results stored.
bool RunReport(const std::optional<std::string>& eventFile);

} // namespace somniva
