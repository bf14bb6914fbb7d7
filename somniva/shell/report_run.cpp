/*
 * Picks the event file for an unattended report, opens it in a window and hands that window to
 * CreateReport. RunReport reads its choice from FoundFiles, so the search for recording files must
 * have run before it. Each path through it ends in one TReportOutcome, and Fail turns a reason
 * into a message plus that outcome.
 */
#include "somniva/shell/report_run.h"

#include "platform/dos/code_page.h"
#include "somniva/report/report_commands.h"
#include "somniva/shell/commands/trace_commands.h"
#include "somniva/shell/layout/screen_layout.h"
#include "somniva/shell/startup/command_line.h"
#include "somniva/shell/startup/configuration.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/support/disk.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

TReportOutcome Fail(const std::string& reason, const std::string& name)
{
    MsgBox(" Error ", reason + Verbatim(dos::FromUtf8(name)), {.Unattended = true});
    return TReportOutcome::Failed;
}

// The last that was found; the automatic analysis only when there is no other.
std::optional<std::string> FindOtherEventFile()
{
    // The automatic analysis is the starting value, so another event file replaces it wherever it
    // stands in the list. The result is empty when neither exists.
    const auto automatic = FindAutomaticAnalysis();
    auto found = automatic;
    for (const std::string& name : FoundFiles) {
        if (IsEventFileName(name) && name != automatic)
            found = name;
    }
    return found;
}

TReportOutcome ReportOn(const std::string& eventFile)
{
    auto opened = OpenSignalWindow(eventFile, WindowAreaTop());
    if (!opened)
        return Fail("Unable to create new filewindow for ", eventFile);
    WindowList.Insert(std::move(opened));

    // The window is fetched again through EventWindow() because `opened` was moved into the list
    // and no longer holds it.
    TAnalysisWindow& window = *EventWindow();
    AddAllEventSignals(window);
    return CreateReport(window, Config.Printer, Config.DataBasePath, TAttendance::Unattended)
               ? TReportOutcome::Reported
               : TReportOutcome::Failed;
}

} // namespace

TReportOutcome RunReport()
{
    // Where there is a file that scoring goes to, any other is a copy that may be out of date.
    if (FoundFiles.Find(ManFileName))
        return ReportOn(ManFileName);
    // The file is on disk but was not accepted by the search. The run stops here instead of
    // falling back on another file.
    if (FileExists(ManFileName))
        return Fail("No report: the event file is unreadable or another recording's: ",
                    ManFileName);
    if (const auto other = FindOtherEventFile())
        return ReportOn(*other);
    if (UserAtDisplay())
        return TReportOutcome::NotScored;
    return Fail("No report: there is no readable .MAN file of ", RecordingName());
}

} // namespace somniva
