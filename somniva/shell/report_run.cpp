#include "somniva/shell/report_run.h"

#include "platform/dos/code_page.h"
#include "somniva/display/traces/event_trace_kinds.h"
#include "somniva/report/report_commands.h"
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

// Nobody looks at the traces, so they are neither placed nor drawn.
bool LinkAllScorings(TAnalysisWindow& window)
{
    const TEventFile& file = window.EventFile();
    for (int event = 1; event <= file.GetCount(); ++event) {
        const TEventHead head = *file.ReadItemHeader(event);
        if (head.Type < ekStages || head.Type > ekAnnotations)
            continue;
        if (!window.InsertTrace(NewEventTrace(window, head.Type)).Link(head.Type, head.Label))
            return false;
    }
    return true;
}

// The last that was found, apart from the automatic analysis.
std::optional<std::string> FindScorersFile()
{
    std::optional<std::string> found;
    for (const std::string& name : FoundFiles) {
        if (IsEventFileName(name) && name != FindAutomaticAnalysis())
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

    // A report of what is left of the scorings would pass for a complete one.
    TAnalysisWindow& window = *EventWindow();
    if (window.EventFile().IsDamaged() || !LinkAllScorings(window))
        return Fail("No report: the event file is damaged: ", eventFile);
    return CreateReport(window, Config.Printer, Config.DataBasePath, TAttendance::Unattended)
               ? TReportOutcome::Reported
               : TReportOutcome::Failed;
}

} // namespace

TReportOutcome RunReport()
{
    if (const auto scored = FindScorersFile())
        return ReportOn(*scored);
    if (FileExists(ManFileName) && !FoundFiles.Find(ManFileName))
        return Fail("No report: the event file is unreadable or another recording's: ",
                    ManFileName);
    if (const auto automatic = FindAutomaticAnalysis())
        return ReportOn(*automatic);
    if (UserAtDisplay())
        return TReportOutcome::NotScored;
    return Fail("No report: there is no readable .MAN file of ", RecordingName());
}

} // namespace somniva
