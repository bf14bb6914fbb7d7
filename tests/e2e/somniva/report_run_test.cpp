/*
 * Runs the program with /report, so that it prints and ends by itself, and checks the exit code,
 * the messages, the SOMNPRN files and the database tables. The fixture first sets the database
 * directory and writes an event file with stages and an apnea. Tests then replace that file or the
 * configuration before they start the program, through Command or a shell.
 */
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "somniva/support/disk.h"
#include "tests/fixtures/e2e/virtual_display.h"
#include "tests/fixtures/shell/sleep_lab.h"

#include <csignal>
#include <list>
#include <regex>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace somniva {
namespace {

using namespace fixtures;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

class ReportRun : public testing::Test, public SleepLab {
protected:
    // Hypnogram is declared further down but has its value already, since member initialisers run
    // before this body.
    ReportRun()
    {
        Configure("DataBasePath = C:\\SOMNIVA");
        PutScorings({Hypnogram, {"JONES using SOMNIVA", TApneaBlock{{700, 15, akCentral}}}});
    }

    static CommandLine Command(const std::string& name = "night")
    {
        return {BuiltProgram("somniva"), name, "data", "/report"};
    }

    // Expects exit code 1, the reason among the errors, and neither a report nor a hypnogram
    // table. It looks for any SOMNPRN file, so it must come before the first successful run of a
    // test.
    void ExpectFailure(const std::string& reason, const CommandLine& command = Command())
    {
        const Outcome run = RunProgram(command);
        EXPECT_EQ(run.ExitCode, 1) << reason;
        EXPECT_THAT(run.Errors, HasSubstr(reason));
        EXPECT_THAT(*dos::FindFiles("SOMNPRN.*"), IsEmpty()) << reason;
        EXPECT_FALSE(FileExists(HypnogramTable)) << reason;
    }

    static int Count(const std::string& text, const char* pattern)
    {
        // Needs a name, because the iterators keep pointing at the regex while they search. The
        // empty braces make the end iterator.
        const std::regex wanted(pattern);
        return std::distance(std::sregex_iterator(text.begin(), text.end(), wanted), {});
    }

    const std::string HypnogramTable = "C:\\SOMNIVA\\SVDBHYP.TXT";
    // Epochs of 30 s: 10 minutes awake, then 60 minutes of stage 2.
    const night::Scoring Hypnogram{"JONES using SOMNIVA",
                                   TStageBlock(std::string(20, 'W') + std::string(120, '2'))};
};

TEST_F(ReportRun, PrintsTheMarkedPeriodsWithoutAUserAndChangesNothingElse)
{
    PutScorings({Hypnogram,
                 {"SMITH using SOMNIVA", TMarkedPeriodBlock{{10, 20}}},
                 {"SMITH using SOMNIVA", TAnnotationBlock{{300, "In bed"}, {5700, "Out of bed"}}}});
    const std::string scorings = FileBytes(ManFile);
    const Outcome run = RunProgram(Command());
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Errors, "");
    EXPECT_THAT(FileBytes("SOMNPRN.0"),
                AllOf(HasSubstr("TST=01h00m = 100% of TSP=01h00m and 67% of TIB=01h30m\r\n"),
                      HasSubstr("00:35:00  Out of bed\r\n\033E")));
    EXPECT_THAT(FileBytes(HypnogramTable), HasSubstr("\t23:05:00\t5400 "));
    // A report must not rewrite the scorings, save a layout or make a backup.
    EXPECT_EQ(FileBytes(ManFile), scorings);
    EXPECT_FALSE(FileExists(ParFile));
    EXPECT_THAT(*dos::FindFiles("C:\\SOMNIVA\\BAK\\*"), IsEmpty());
}

TEST_F(ReportRun, TheScorersFileGoesBeforeTheAutomaticAnalysis)
{
    // A name that sorts in front of the directory AUTO.
    fixtures::PutScorings("C:\\SOMNIVA\\MAN\\AUTO\\0412.MAN", Night, {{"Machine", TStageBlock()}});
    // With only the automatic file present, that one is reported. The second run then has both to
    // choose from and takes the next free number, so both reports can be read afterwards.
    ASSERT_EQ(RunProgram(Command("0412")).ExitCode, 0);
    fixtures::PutScorings("C:\\SOMNIVA\\MAN\\0412.MAN", Night, {Hypnogram});
    ASSERT_EQ(RunProgram(Command("0412")).ExitCode, 0);
    EXPECT_THAT(FileBytes("SOMNPRN.0"), HasSubstr("Report by user Machine"));
    EXPECT_THAT(FileBytes("SOMNPRN.1"), HasSubstr("Report by user JONES"));
}

TEST_F(ReportRun, NoCopyTakesThePlaceOfTheFileThatScoringGoesTo)
{
    for (const char* copy : {"C:\\SOMNIVA\\MAN\\OLD\\night.MAN", "data/night.MAN"})
        fixtures::PutScorings(copy, Night, {{"Outdated", TStageBlock()}});
    const std::string sound = FileBytes(ManFile);
    // With the proper file spoilt, the run has to fail and not fall back on one of the readable
    // copies.
    PutFile(ManFile, "no event file");
    ExpectFailure("the event file is unreadable");

    PutFile(ManFile, sound);
    ASSERT_EQ(RunProgram(Command()).ExitCode, 0);
    EXPECT_THAT(FileBytes("SOMNPRN.0"), HasSubstr("Report by user JONES"));
}

TEST_F(ReportRun, TwoSnoreScoringsOfOneNameAreBothReported)
{
    // Equal labels must not merge the blocks or drop one; the counts 24 and 48 tell them apart.
    PutScorings({{"SNORE", TStageBlock(std::string(24, '2'))},
                 {"SNORE", TStageBlock(std::string(48, '2'))}});
    ASSERT_EQ(RunProgram(Command()).ExitCode, 0);
    EXPECT_THAT(FileBytes("SOMNPRN.0"),
                AllOf(HasSubstr("Soft snoring :    24"), HasSubstr("Soft snoring :    48")));
}

TEST_F(ReportRun, TheTablesTakeEachScorerOnceAndInTheReportsOrder)
{
    const TLimbMovementBlock movements{{700, 1, lkLeft}, {1400, 1, lkRight}};
    // Written in neither alphabetical nor report order, with ZED staged twice. The report must go
    // AL, ZED, SNORE9.
    PutScorings({{"SNORE9", movements},
                 {"ZED", Hypnogram.Block},
                 {"SNORE9", TStageBlock(std::string(30, '4'))},
                 {"AL", movements},
                 {"ZED", TStageBlock(std::string(240, '2'))}});
    ASSERT_EQ(RunProgram(Command()).ExitCode, 0);
    const std::string report = FileBytes("SOMNPRN.0");
    EXPECT_THAT(report, testing::ContainsRegex("user AL *\r\nPMLGRAM(.|\n)*user ZED *\r\nHYPNOGRAM"
                                               "(.|\n)*user SNORE9 *\r\nSNOREGRAM(.|\n)*PMLGRAM"));
    // Three user headings and one HYPNOGRAM, so the second staging by ZED adds none.
    EXPECT_EQ(Count(report, "HYPNOGRAM|user"), 4);

    const std::string hypnograms = FileBytes(HypnogramTable);
    EXPECT_EQ(Count(hypnograms, "\n0000004"), 1);
    // 01:00 is the sleep of ZED's first block, 120 epochs; the second, with 240, would give two
    // hours. Names are padded to ten characters.
    EXPECT_THAT(hypnograms, HasSubstr("\tZED       \t02:00\t01:00\t01:00\t"));
    const std::string movementRows = FileBytes("C:\\SOMNIVA\\SVDBPML.TXT");
    // A dot does not match a line end, so the two rows must follow each other directly, AL first.
    EXPECT_EQ(Count(movementRows, "\tAL        \t2\t1\t1\t0\t0\t0\t0\t1\t2\t2\t.*\r\n.*"
                                  "\tSNORE9    \t2\t1\t1\t0\t0\t0\t0\t1\t2\t2\t"),
              1);
}

TEST_F(ReportRun, ASignalEndsTheWaitForAStalledPrinter)
{
    ASSERT_EQ(mkfifo("printer", 0600), 0);
    // Opening without blocking works before there is a writer, and gives the program a reader when
    // it opens the pipe.
    const int reader = open("printer", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Nobody empties the pipe, so with this small buffer the 99 copies soon block the program in
    // its writing.
    fcntl(reader, F_SETPIPE_SZ, 4096);
    Box.SetEnv("DOS_LPT1", Box.Path("printer"));
    Configure("PrnPort = 1\nPrnType = 2\nNrCopies = 99");
    ChildProcess run(Command());
    pollfd printing{.fd = reader, .events = POLLIN};
    // Waits up to a minute for the first bytes but leaves them in the pipe. The signal is thus
    // sent after printing has begun.
    EXPECT_EQ(poll(&printing, 1, 60'000), 1);
    run.Signal(SIGTERM);
    EXPECT_EQ(run.Wait(), 1);
    EXPECT_THAT(run.Errors(), HasSubstr("Unable to write the report"));
    // Closed last, since a pipe without a reader would fail the write by itself.
    close(reader);
}

TEST_F(ReportRun, RunsSideBySideShareNoFileAndMixNoLines)
{
    constexpr int Runs = 8;
    const auto runTogether = [] {
        // All runs are started before the first wait, otherwise they would go one after another.
        std::list<ChildProcess> runs;
        for (int i = 0; i < Runs; ++i)
            runs.emplace_back(Command());
        for (ChildProcess& run : runs)
            EXPECT_EQ(run.Wait(), 0) << run.Errors();
    };

    runTogether();
    const std::size_t size = FileBytes("SOMNPRN.0").size();
    for (int i = 0; i < Runs; ++i)
        EXPECT_EQ(FileBytes("SOMNPRN." + std::to_string(i)).size(), size);
    const std::string table = FileBytes(HypnogramTable);
    // Three line ends besides those of the eight rows, 11 in all.
    EXPECT_EQ(Count(table, "\n"), 3 + Runs);
    // A row has 25 fields after its number, so rows written into each other would not match. The
    // lookahead leaves the line end for the next match, which begins with it.
    EXPECT_EQ(Count(table, "\n0000004(\t[^\t\n]+){25}(?=\n)"), Runs);

    PutFile("paper", "");
    Box.SetEnv("DOS_LPT1", Box.Path("paper"));
    Box.SetEnv("PC_RECORD_MANAGER", "1");
    Configure("PrnPort = 1");
    runTogether();
    const std::string paper = FileBytes("paper");
    // The reports must lie end to end: with eight of them, number i starts at i * size. The first
    // 100 bytes of each are covered by this size check but not by the comparison below.
    ASSERT_EQ(paper.size(), Runs * size);
    for (int i = 0; i < Runs; ++i)
        EXPECT_EQ(paper.substr(i * size + 100, size - 100), FileBytes("SOMNPRN.0").substr(100));

    sqlite3* database = nullptr;
    sqlite3_open(dos::HostPath("C:\\SOMNIVA\\SVDBHYP.BTR")->c_str(), &database);
    int records = 0;
    const auto count = [](void* total, int, char**, char**) {
        // SQLite calls this once for each row and stops at a result other than 0, hence the comma
        // expression.
        return ++*static_cast<int*>(total), 0;
    };
    sqlite3_exec(database, "SELECT id FROM records", count, &records, nullptr);
    sqlite3_close(database);
    // The first batch ran without PC_RECORD_MANAGER, so the second alone has stored records.
    EXPECT_EQ(records, Runs);
}

TEST_F(ReportRun, WithoutAReportItSaysWhyAndEndsWithOne)
{
    const std::string sound = FileBytes(ManFile);
    // Room for the messages, but not for the report.
    ExpectFailure(
        "Unable to write the report",
        {"sh", "-c", "ulimit -f 2; exec \"$0\" night data /REPORT", BuiltProgram("somniva")});

    // In bed without an Out of bed leaves the period open.
    PutScorings({Hypnogram, {"JONES using SOMNIVA", TAnnotationBlock{{300, "In bed"}}}});
    ExpectFailure("not synchronised");
    // Cut short, without valid content and deleted are three cases, each with its own message.
    PutFile(ManFile, sound.substr(0, sound.size() - 5));
    ExpectFailure("the event file is damaged");
    PutFile(ManFile, "no event file");
    ExpectFailure("the event file is unreadable");
    ASSERT_EQ(dos::DeleteFile(ManFile), dos::Error::None);
    ExpectFailure("no readable .MAN file");

    // The sound file is put back so that the printer is the one cause left.
    PutFile(ManFile, sound);
    Configure("PrnPort = 2");
    ExpectFailure("The selected printer is not responding.");
}

TEST_F(ReportRun, ARecordThatIsNotStoredFailsTheRunWithoutWaitingAtADisplay)
{
    const VirtualDisplay display(Box);
    // A directory under the table's name keeps the file from being written. The report and the
    // apnea table must still come out.
    ASSERT_EQ(dos::MakeDirectory(HypnogramTable), dos::Error::None);
    // Returns only when the program ends, so a message box left open on the display would hold it
    // up.
    const Outcome run = RunProgram(Command());
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Errors, HasSubstr("Unable to add report to database"));
    EXPECT_THAT(FileBytes("SOMNPRN.0"), HasSubstr("APNEAGRAM"));
    EXPECT_TRUE(FileExists("C:\\SOMNIVA\\SVDBAPN.TXT"));
}

} // namespace
} // namespace somniva
