/*
 * Carries out the print and report commands: it opens an output, builds the job as one string,
 * writes it and tells the user what went wrong. A report is made from the event blocks of an
 * analysis window, then printed and added to the tables, or just shown. The attendance passed
 * through the helpers decides whether the set-up dialog appears and whether a failed print becomes
 * a run-time error or a message. InitReportUnits has to run first, because it installs the DOS and
 * BIOS services that printing relies on.
 */
#include "somniva/report/report_commands.h"

#include "platform/dos/code_page.h"
#include "platform/dos/program.h"
#include "platform/pc/dos_services.h"
#include "platform/pc/printer_bios.h"
#include "platform/pc/record_manager/record_manager.h"
#include "somniva/display/windows/analysis_window.h"
#include "somniva/report/printing/printer_codes.h"
#include "somniva/report/printing/printer_dialogs.h"
#include "somniva/report/printing/printer_file.h"
#include "somniva/report/printing/screen_dumps.h"
#include "somniva/report/report_viewer.h"
#include "somniva/report/tables/report_table.h"
#include "somniva/report/text/sleep_report.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/message_box.h"

#include <algorithm>

namespace somniva {
namespace {

using enum TAttendance;

void Tell(TAttendance attendance, std::string_view title, std::string_view text)
{
    MsgBox(title, text, {.Unattended = attendance == Unattended});
}

bool OpenOutput(int port, TAttendance attendance)
{
    // A port is asked for its status before it is assigned, so one that is not ready leaves the
    // current output as it was.
    if (port == FilePort ? PrinterFile.AssignPrinterFile()
                         : PrinterReady(port) && PrinterFile.AssignPrinter(port))
        return true;
    Tell(attendance, " Warning ",
         "The selected printer is not responding./n/nIs the printer ONLINE or OUT OF PAPER ?/n/n"
         "/cCheck and try again.");
    if (port == FilePort && attendance == Unattended)
        Tell(attendance, " Error ", "Unable to create a SOMNPRN file in the current directory");
    return false;
}

// Write returns nothing; a failure in it only surfaces in FlushPrinter, which also ends the job.
bool Print(std::string_view job, TAttendance attendance)
{
    PrinterFile.Write(job);
    const dos::Error error = PrinterFile.FlushPrinter();
    if (error == dos::Error::None)
        return true;
    if (attendance == Interactive)
        dos::RunError(error);
    Tell(attendance, " Error ",
         "Unable to write the report: error " + IntToStr(static_cast<int>(error)));
    return false;
}

// A type other than PCL and PRESCRIBE, even an unknown configured number, is handled like Epson.
// ScreenJob and ReportJob divide the types the same way, so the three must change together.
const std::string& SetupString(const TPrinterSettings& printer)
{
    switch (printer.PrnType) {
    case ptPcl: return printer.Prn1Setting;
    case ptPrescribe: return printer.Prn3Setting;
    default: return printer.Prn2Setting;
    }
}

std::string ScreenJob(const TPrinterSettings& printer)
{
    const bool upright = printer.PrnOrient == poPortrait;
    auto dump = upright ? DumpScreenEpson : DumpScreenEpsonRotated;
    if (printer.PrnType == ptPcl)
        dump = upright ? DumpScreenPcl : DumpScreenPclRotated;
    else if (printer.PrnType == ptPrescribe)
        dump = upright ? DumpScreenPrescribe : DumpScreenPrescribeRotated;
    // Has to be in place before Frame() is called, to keep the mouse pointer out of the picture.
    const HiddenMouse hidden;
    return SetupString(printer) + dump(Screen().Frame(), {.Copies = printer.NrCopies});
}

// A PCL printer makes the copies itself.
std::string ReportJob(const TPrinterSettings& printer, const std::string& report)
{
    // The set-up string follows PclJobStart, because the printer reset at the start of that would
    // undo it.
    if (printer.PrnType == ptPcl || printer.PrnType == ptPrescribe)
        return PclJobStart(printer.NrCopies) + SetupString(printer) + report + PclJobEnd();
    std::string job;
    // Here the copies are repeated in the data: three copies are three runs of set-up string and
    // report.
    for (int copy = 0; copy < printer.NrCopies; ++copy)
        job += SetupString(printer) + report;
    return job;
}

// What is left of a damaged file would pass for the whole scoring, and the period markers may be
// among what is lost.
bool CheckEventFile(const TAnalysisWindow& window, TAttendance attendance)
{
    if (!window.EventFile().IsDamaged())
        return true;
    Tell(attendance, " Error ",
         "No report: the event file is damaged:/n" + Verbatim(dos::FromUtf8(window.Name)));
    return false;
}

// Times are cut to whole seconds and the period starts at 0 at the earliest, so a window from
// -30.0 to 90.7 gives a period from 0 to 90.
TReportInfo ReportInfoOf(const TAnalysisWindow& window)
{
    const TEventFile& file = window.EventFile();
    return {.Patient = file.PatientId(),
            .RecordingFiles = dos::FromUtf8(UpperCase(dos::SplitPath(file.FileName()).Name)) + ".*",
            .RecordingStart = file.StartDateTime(),
            .RecordingSeconds = Trunc(file.TotalSeconds()),
            // The window shows time before the file's start when it follows a file that starts
            // earlier.
            .PeriodStart = std::max(Trunc(window.StartSeconds), 0),
            .PeriodEnd = std::max(Trunc(window.EndSeconds), 0)};
}

std::optional<TSleepReport> ReportOf(const TAnalysisWindow& window, TAttendance attendance)
{
    // These pointers are borrowed from the window's traces; a trace without a block is left out.
    std::vector<const TEventBlock*> blocks;
    for (const TEventTrace* trace : window.EventTraces()) {
        if (trace->Block())
            blocks.push_back(trace->Block());
    }
    const auto useMarkers = [&] {
        return attendance == Unattended ||
               ConfirmBox("Do you want to use the period markers (e.g. In/Out bed)/n"
                          "/cto create the report?",
                          DefaultAnswer::Yes);
    };
    const auto continueWithout = [] {
        return ConfirmBox("Sleep period markings (e.g. In/Out bed) are not synchronised/n/n"
                          "Do you want to continue without these markings?",
                          DefaultAnswer::No);
    };
    return MakeSleepReport(blocks, ReportInfoOf(window), {useMarkers, continueWithout});
}

bool AddRecords(const std::string& dataBasePath, const TSleepReport& report, TAttendance attendance)
{
    const auto showError = [&](const std::string& text) { Tell(attendance, " Error ", text); };
    bool allStored = true;
    // The &= does not short-circuit, so the later records are still tried after one has failed,
    // and a single failure makes the answer false.
    for (const TTableRecord& record : report.Records)
        allStored &= AddRecord(dataBasePath, record, showError);
    return allStored;
}

} // namespace

void InitReportUnits()
{
    pc::Machine& machine = pc::TheMachine();
    pc::InstallDosServices(machine);
    pc::printer::InstallPrinterBios(machine);
    pc::records::LoadRecordManager(machine);
    PrinterFile.AssignPrinter(1);
    // At exit this ends the job on a port that is still assigned and deletes a claimed file that
    // got nothing.
    dos::AddExitProc([] { PrinterFile.Close(); });
}

void PrintScreen(TPrinterSettings& printer)
{
    if (PrinterSetupDialog(printer) && OpenOutput(printer.PrnPort, Interactive))
        Print(ScreenJob(printer), Interactive);
}

// The output is opened before the report is built, so that a printer that is not ready is noticed
// before the questions about period markers. True needs a successful print and, unless
// dataBasePath is empty, the storing of all records; when only the storing fails, the report has
// already been printed.
bool CreateReport(const TAnalysisWindow& window, TPrinterSettings& printer,
                  const std::string& dataBasePath, TAttendance attendance)
{
    if (!CheckEventFile(window, attendance))
        return false;
    if (attendance == Interactive && !ReportPrinterSetupDialog(printer))
        return false;
    if (!OpenOutput(printer.PrnPort, attendance))
        return false;
    const auto report = ReportOf(window, attendance);
    if (!report) {
        // Lets go of the output opened above, so that a claimed SOMNPRN file does not stay behind
        // empty.
        PrinterFile.Close();
        if (attendance == Unattended)
            Tell(attendance, " Error ", "No report: the period markings are not synchronised");
        return false;
    }
    // The tables come last, so that a report that has to be made again is not in them twice.
    return Print(ReportJob(printer, report->Text), attendance) &&
           (dataBasePath.empty() || AddRecords(dataBasePath, *report, attendance));
}

// Goes through the same check and the same ReportOf as CreateReport, but opens no output and
// stores no records. Without a report it ends silently.
void ShowReport(const TAnalysisWindow& window)
{
    if (!CheckEventFile(window, Interactive))
        return;
    if (const auto report = ReportOf(window, Interactive))
        ViewText("Sleep report", report->Text);
}

} // namespace somniva
