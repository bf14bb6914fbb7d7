// What the menu and the report run ask of this folder. Each command holds its own dialogs and
// messages, and its output is complete on the disk when it returns.
#pragma once

#include "somniva/report/printing/printer_settings.h"

#include <string>

namespace somniva {

class TAnalysisWindow;

// Plugs in the printer BIOS and, where it is asked for, the record manager, and opens the printer
// on LPT1. Leaves its clean-up on the exit chain.
void InitReportUnits();

void PrintScreen(TPrinterSettings& printer);

// Unattended, there is no set-up dialog, period markers are used without asking, and what goes
// wrong is written to standard error.
enum class TAttendance { Interactive, Unattended };

// Prints the report of the window's traces over its displayed period and, unless `dataBasePath` is
// empty, adds the results to the tables there. True when all of that was done. A damaged event
// file gets no report.
bool CreateReport(const TAnalysisWindow& window, TPrinterSettings& printer,
                  const std::string& dataBasePath, TAttendance attendance);

// The same report on the screen only.
void ShowReport(const TAnalysisWindow& window);

} // namespace somniva
