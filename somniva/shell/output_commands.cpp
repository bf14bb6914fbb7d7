#include "somniva/shell/output_commands.h"

#include "somniva/report/exports/edf_export.h"
#include "somniva/report/exports/threshold_export.h"
#include "somniva/report/report_commands.h"
#include "somniva/shell/layout/window_list.h"
#include "somniva/shell/startup/configuration.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

// A report of what is left of the scorings would pass for a complete one.
bool MayReport()
{
    return EventWindow() && (!EventWindow()->EventFile().IsDamaged() ||
                             ConfirmBox("/cThe event file is damaged./n"
                                        "/cScorings may be missing from the report./n/n"
                                        "/cDo you want to go on?",
                                        DefaultAnswer::No));
}

} // namespace

void PrintScreen()
{
    PrintScreen(Config.Printer);
}

void CreateReport()
{
    if (MayReport())
        CreateReport(*EventWindow(), Config.Printer, Config.DataBasePath, TAttendance::Interactive);
}

void ShowReport()
{
    if (MayReport())
        ShowReport(*EventWindow());
}

void ExportThresholdStats()
{
    ExportThresholdStats(ActiveWindow, ManFileName);
}

void ExportScreenAsEdf()
{
    std::vector<const TSignalWindow*> windows;
    for (const auto& window : WindowList)
        windows.push_back(window.get());
    ExportScreenAsEdf(windows, ActiveWindow, Recording.Ident);
}

} // namespace somniva
