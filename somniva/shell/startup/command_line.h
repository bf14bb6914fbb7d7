// SOMNIVA's parameters: a name and directories, or a name, one directory and /REPORT.
#pragma once

#include <string>
#include <vector>

namespace somniva {

// Says on the console what is wrong.
bool CheckCommandLine();
void ShowUsage();

// The first parameter, as it was typed.
std::string RecordingName();
std::vector<std::string> SearchDirectories();
// The run is to print the report and end. Known before the command line has been checked.
bool ReportMode();

} // namespace somniva
