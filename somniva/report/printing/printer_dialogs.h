// The " Printer setup " dialogs. Both are true, and change the settings, when the user chose Start.
#pragma once

#include "somniva/report/printing/printer_settings.h"

namespace somniva {

// Its check box "Show analysis before hardcopy" has no effect.
bool PrinterSetupDialog(TPrinterSettings& printer);
// Without the orientation and the check box.
bool ReportPrinterSetupDialog(TPrinterSettings& printer);

} // namespace somniva
