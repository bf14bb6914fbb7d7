/*
 * Hands the program's windows, recording and settings to the report routines, through overloads of
 * the same names that take them as parameters.
 */
#include "somniva/shell/output_commands.h"

#include "somniva/report/exports/edf_export.h"
#include "somniva/report/exports/threshold_export.h"
#include "somniva/report/report_commands.h"
#include "somniva/shell/layout/window_list.h"
#include "somniva/shell/startup/configuration.h"
#include "somniva/shell/startup/recording_files.h"

namespace somniva {

void PrintScreen()
{
    PrintScreen(Config.Printer);
}

void CreateReport()
{
    // The overload takes a reference, so the window must exist before it is dereferenced.
    if (EventWindow())
        CreateReport(*EventWindow(), Config.Printer, Config.DataBasePath, TAttendance::Interactive);
}

void ShowReport()
{
    if (EventWindow())
        ShowReport(*EventWindow());
}

void ExportThresholdStats()
{
    ExportThresholdStats(ActiveWindow, ManFileName);
}

void ExportScreenAsEdf()
{
    // The pointers are only borrowed from WindowList, and run from the top window down.
    std::vector<const TSignalWindow*> windows;
    for (const auto& window : WindowList)
        windows.push_back(window.get());
    ExportScreenAsEdf(windows, ActiveWindow, Recording.Ident);
}

} // namespace somniva
