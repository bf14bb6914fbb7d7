#include "platform/dos/files.h"
#include "somniva/display/traces/event_trace_kinds.h"
#include "somniva/display/windows/analysis_window.h"
#include "somniva/display/windows/edf_signal_window.h"
#include "somniva/report/exports/bmp_dump.h"
#include "somniva/report/exports/edf_export.h"
#include "somniva/report/exports/threshold_export.h"
#include "somniva/report/printing/screen_dumps.h"
#include "somniva/report/report_commands.h"
#include "somniva/support/disk.h"
#include "somniva/support/numbers.h"
#include "tests/fixtures/e2e/child_process.h"
#include "tests/fixtures/recording/recording_files.h"
#include "tests/fixtures/screen/scripted_screen.h"
#include "tests/somniva/report/worked_night.h"

#include <gmock/gmock.h>

namespace somniva {
namespace {

using fixtures::FileBytes;
using fixtures::PutFile;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// A recording's two windows, and a printer on LPT2 that is the file "paper".
class ReportCommands : public testing::Test, TDisplayContext {
protected:
    ReportCommands()
    {
        PutFile("paper", "");
        box.SetEnv("DOS_LPT1", box.Path("no printer"));
        box.SetEnv("DOS_LPT2", box.Path("paper"));
        box.SetEnv("DOS_LPT3", "/dev/full");
        InitReportUnits();

        TAnnotationBlock notes{{300, "In bed"}, {3300, "Out of bed"}};
        for (int i = 1; i <= 40; ++i)
            notes.Insert({300.0 + i, "note " + IntToStr(i) + '.'});
        // Each second is -100 uV for 0.2 s, then 10 uV for 0.5 s, then 200 uV.
        const auto steps = [](std::int64_t n) { return n % 10 < 2 ? -100 : n % 10 < 7 ? 10 : 200; };
        const night::Recording recording{.Signals = {{"EMG", 10, steps}, {"Ref", 10}},
                                         .Records = 3600,
                                         .PatientId = worked.Info.Patient,
                                         .Start = worked.Info.RecordingStart};
        fixtures::PutRecording("night.edf", recording);
        fixtures::PutScorings("night.man", recording,
                              {{"Abernathy-Smith using SOMNIVA", worked.Stages},
                               {"JONES using SOMNIVA", worked.Apneas},
                               {"JONES using SOMNIVA", notes}});
        signals = TEdfSignalWindow::Open(*this, box.Path("night.edf"), {0, 20, 639, 200});
        events = TAnalysisWindow::Open(*this, "night.man", {0, 201, 639, 400});
        for (int event = 1; event <= 3; ++event) {
            const TEventHead head = events->EventFile().ReadItemHeader(event).value();
            events->InsertTrace(NewEventTrace(*events, head.Type)).Link(head.Type, head.Label);
        }
    }

    TEdfTrace& AddSignal(const std::vector<int>& components)
    {
        TEdfTrace& trace = signals->InsertTrace(std::make_unique<TEdfTrace>(*signals));
        EXPECT_TRUE(trace.SetComponents(components));
        signals->ActiveTrace = &trace;
        return trace;
    }

    bool Create() { return CreateReport(*events, printer, ".\\", TAttendance::Interactive); }

    TAnalysisWindow* EventWindow() const override { return events.get(); }
    void RedrawOthers(const TSignalWindow&) const override {}
    std::optional<std::string> AutomaticAnalysisFile() const override { return {}; }

    fixtures::Sandbox box;
    fixtures::ScriptedScreen screen{box};
    WorkedNight worked;
    TPrinterSettings printer{
        .PrnPort = FilePort, .Prn1Setting = "<1>", .Prn2Setting = "<2>", .Prn3Setting = "<3>"};
    std::unique_ptr<TAnalysisWindow> events;
    std::unique_ptr<TEdfSignalWindow> signals;
};

TEST_F(ReportCommands, APclReportGoesToTheFirstFreeFile)
{
    PutFile("SOMNPRN.0", "taken");
    PutFile("somnprn.1", "");
    printer.PrnType = ptPrescribe;
    printer.NrCopies = 12;
    events->StartSeconds = 400.9;
    events->EndSeconds = 3000;
    screen.Press(kbEnter);
    EXPECT_TRUE(Create());
    EXPECT_THAT(
        FileBytes("SOMNPRN.2"),
        AllOf(StartsWith("\033E\033&l12X\033(10U\033(s0P\033&k0S\033(s0S\033(s0B\033(s3T<3>" +
                         Spaces(18) + "SLEEP REPORT"),
              HasSubstr("EDF file(s) NIGHT.* recorded"),
              HasSubstr("period from 01.Mar.2023 23:36:40 till 02.Mar.2023 00:20:00"),
              EndsWith("\r\n\033E\033&l1X")));
}

TEST_F(ReportCommands, EpsonCopiesAskOnceAndReachTheTablesOnce)
{
    screen.ClickOn("Epson").ClickOn("LPT2:").ClickOn("Number of copies").Type("3").Press(kbTab);
    screen.Press(kbAltS).Expect("Do you want to use the period markers").Press(kbEnter);
    EXPECT_TRUE(Create());

    const std::string paper = FileBytes("paper"), copy = paper.substr(0, paper.size() / 3);
    EXPECT_EQ(paper, copy + copy + copy);
    EXPECT_THAT(copy, AllOf(StartsWith("<2>  "), HasSubstr("TIB=00h50m")));
    EXPECT_EQ(std::ranges::count(FileBytes("SVDBHYP.TXT"), '\n'), 3 + 1);
}

TEST_F(ReportCommands, UnusableCopiesAndCancelChangeNothing)
{
    printer.NrCopies = 7;
    for (const char* typed : {"0", "ab", "-1"}) {
        screen.ClickOn("Number of copies").Type(typed).Press({kbTab, kbAltS});
        PrintScreen(printer);
        EXPECT_EQ(printer.NrCopies, 7) << typed;
    }
    screen.ClickOn("Epson").Press(kbEsc);
    PrintScreen(printer);
    EXPECT_EQ(printer.PrnType, ptPcl);
    EXPECT_EQ(dos::FindFiles("SOMNPRN.*")->size(), 3u);
}

TEST_F(ReportCommands, TheScreenIsPrintedWithoutDialogOrCursor)
{
    events->DrawAll();
    const graphics::Image picture = screen.Pixels();
    screen.ClickOn("LPT2:").ClickOn("Landscape").ClickOn("Start");
    PrintScreen(printer);
    EXPECT_TRUE(FileBytes("paper") == "<1>" + DumpScreenPclRotated(picture, {}));
}

TEST_F(ReportCommands, AnAbsentPrinterGivesAWarningAndAFailingOneEndsTheProgram)
{
    for (const int port : {1, 4}) {
        printer.PrnPort = port;
        screen.Press(kbAltS).Expect("The selected printer is not responding.").Press(kbEnter);
        EXPECT_FALSE(Create());
    }
    EXPECT_FALSE(FileExists("no printer"));

    printer.PrnPort = 3;
    screen.Press({kbAltS, kbEnter});
    EXPECT_EXIT(Create(), testing::ExitedWithCode(159), "");
    EXPECT_FALSE(CreateReport(*events, printer, ".\\", TAttendance::Unattended));
    EXPECT_FALSE(FileExists("SVDBHYP.TXT"));
    screen.TypeAhead();
}

TEST_F(ReportCommands, TheShownReportScrollsAndLeavesNothingBehind)
{
    events->DrawAll();
    const graphics::Image before = screen.Pixels();
    const auto hidden = [&](const char* text) {
        return [this, text] { EXPECT_FALSE(screen.Shows(text)) << text; };
    };
    screen.Press(kbEnter).Expect("TIB=00h50m").Then(hidden("note 40."));
    screen.Press(kbUp).Press(kbDown).Expect("EDF file(s)").Then(hidden("SLEEP REPORT"));
    screen.Press({kbEnd, kbPgDn}).Expect("Out of bed").Expect("note 1.");
    screen.Press(kbHome).Expect("SLEEP REPORT").Press(kbEsc);
    ShowReport(*events);
    EXPECT_TRUE(screen.Finished());
    EXPECT_TRUE(screen.Pixels() == before);
    EXPECT_TRUE(dos::FindFiles("S*")->empty());
}

TEST_F(ReportCommands, ThresholdStatisticsAreAppendedBesideTheEventFile)
{
    ExportThresholdStats(nullptr, "night.man");
    TEdfTrace& trace = AddSignal({1, -2});
    screen.Expect("Currently active signal has no reference lines.").Press(kbEnter);
    ExportThresholdStats(signals.get(), "night.man");
    EXPECT_FALSE(FileExists("NIGHT.TH"));

    trace.LabelOptions |= loRefLines;
    trace.SetCalibrationLabel(50, -50);
    signals->StartSeconds = 1795;
    signals->EndSeconds = 1805;
    for (int i = 0; i < 2; ++i) {
        screen.Expect("Threshold statistics exported to").Pass(host::Milliseconds(1500));
        ExportThresholdStats(signals.get(), "night.man");
    }
    const std::string line = UpperCase(dos::ExpandPath("night.edf")) +
                             "\t01/03/2023\t23:59:55\t02/03/2023\t00:00:05\tCombination(1,-2)\t" +
                             trace.LowerText + '\t' + trace.UpperText +
                             "\t100.000\t300.000\t450.000\tuV*s\t2.000\t5.000\t3.000\r\n";
    EXPECT_EQ(
        FileBytes("NIGHT.TH"),
        "FileName\tStartDate\tStartTime\tEndDate\tEndTime\tSignalName\tTHlow\tTHhigh\tAreaLow\t"
        "AreaMid\tAreaHigh\tAreaDim\tTimeLow\tTimeMid\tTimeHigh\r\n" +
            line + line);
}

TEST_F(ReportCommands, TheEdfExportDescribesEveryTrace)
{
    const TSignalWindow* windows[] = {signals.get(), events.get()};
    screen.Expect("No signals selected").Press(kbEnter);
    ExportScreenAsEdf(std::span(windows, 1), nullptr, "Patient");

    TEdfTrace& trace = AddSignal({2});
    trace.UserLabel = "A label of more than 16";
    trace.LabelOptions |= loUserLabel;
    signals->StartSeconds = 1830;
    ExportScreenAsEdf(windows, signals.get(), "Patient");
    EXPECT_THAT(FileBytes("TEST.XPT"),
                AllOf(HasSubstr(PadRight("Patient", 80) + PadRight("SOMNIVA screen export", 80) +
                                "02/03/2300:00:30"),
                      HasSubstr("A label of more HYP: Abernathy- APNEA: JONES    ANNOT: JONES    "),
                      HasSubstr("uV      ?       ?       ?       -2048   -1      -1      -1      "
                                "2047    1       1       1       -2048   -32768  ")));

    for (const auto& [count, seconds] : {std::pair{5, 60}, {6, 30}, {11, 10}, {65, 5}, {66, 1}}) {
        while (std::ssize(signals->TraceList()) + 3 < count)
            AddSignal({1});
        ExportScreenAsEdf(windows, nullptr, "Patient");
        const std::string header = FileBytes("TEST.XPT");
        EXPECT_EQ(header.size(), (count + 1) * 256u);
        EXPECT_EQ(Trim(header.substr(244, 8)), IntToStr(seconds));
        EXPECT_EQ(Trim(header.substr(256 + 216 * count, 8)), IntToStr(seconds * 100));
    }
}

TEST(BmpDump, AnImageViewerReadsTheScreenBack)
{
    const fixtures::Sandbox box;
    for (const auto& [colors, bytes] : {std::pair{16, 153718u}, {256, 308278u}}) {
        Screen() = graphics::Canvas(640, 480, colors);
        Screen().PutPixel(0, 0, graphics::Brown);
        Screen().PutPixel(1, 0, graphics::LightCyan);
        Screen().PutPixel(639, 479, 16 + graphics::Blue);
        SaveScreenAsBmp("DUMP.BMP");
        EXPECT_EQ(FileBytes("DUMP.BMP").size(), bytes);
        const std::string rgb = fixtures::RunTool({"convert", "DUMP.BMP", "-depth", "8", "rgb:-"});
        std::string expected(640 * 480 * 3, '\0');
        expected.replace(0, 6, {'\x80', '\x40', 0, 0, '\xFF', '\xFF'});
        expected.back() = '\xC0';
        EXPECT_TRUE(rgb == expected) << colors;
    }
    Screen() = graphics::Canvas(720, 348, 2);
    SaveScreenAsBmp("MONO.BMP");
    EXPECT_FALSE(FileExists("MONO.BMP"));
    Screen() = {};
}

} // namespace
} // namespace somniva
