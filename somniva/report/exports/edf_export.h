// TEST.XPT: the header of an EDF file that describes the traces on the screen.
#pragma once

#include <span>
#include <string>

namespace somniva {

class TSignalWindow;

// `windows` come from top to bottom. The start is that of the active window's page, or without one
// of the first window's.
void ExportScreenAsEdf(std::span<const TSignalWindow* const> windows,
                       const TSignalWindow* activeWindow, const std::string& patientId);

} // namespace somniva
