#include "platform/dos/code_page.h"
#include "tests/fixtures/sandbox.h"
#include "tests/somniva/report/worked_night.h"

#include <sstream>

#include <gmock/gmock.h>

namespace somniva {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The period of the worked night as its one scorer's blocks report it.
const std::string JonesPeriod =
    R"(Report period from 01.Mar.2023 23:30:00 till 02.Mar.2023 00:30:00|
──────────────────────────────────────────────────────────────────────────────|
Report by user Jones using SOMNIVA|
HYPNOGRAM from 01.Mar.2023 23:30:00 till 02.Mar.2023 00:30:00|
TST=00h44m = 92% of TSP=00h48m and 73% of TIB=01h00m|
SOLAT=00h07m     REMLAT=00h33m     WASO=00h02m|
Stage Ttotal      % of TSP.|
  W   00h02m =   4%|
  1   00h01m =   2%|
  2   00h24m =  50%                   2 epochs shift to W.|
 3+4  00h10m =  21%                   1 epochs shift to W.|
 REM  00h10m =  21%                   0 epochs shift to W.|
2 movements (1 shifts to W).|
APNEAGRAM|
4 (50%O 25%C 25%Hyp) apneas, 10s - 21s (mean 14s, total 58s).|
AHI(report period)=4.0, AHI(TSP)=5.0, AHI(TST)=5.5, AHI(score period)=8.0|
PMLGRAM|
8 (13%L 13%R 13%B 38%+A 25%-A) Limb movements.|
MI(score period)=12.0|
Stage  NrLM    %   LMI  %+A  %-A|
 W        1   13    30    0  100 |
 1        0    0     0    0    0 |
 2        4   50    10   75   25 |
SWS       2   25    12    0   50 |
 R        1   13     6  100    0 |
TST       7   88    10   57   29 |
TIB       8  100     8   50   38 |
1 PLM sequence found (38%+A 13%-A Average_LM_period= 23sec)|
PLMItst=4  PLMItst(+A)=3|
)";

class SleepReport : public testing::Test {
protected:
    // In UTF-8, with "|" for each line end's CR so that trailing blanks can be seen.
    std::string TextOf(const std::vector<const TEventBlock*>& blocks)
    {
        const auto question = [this](char which) {
            return [this, which] {
                asked += which;
                return answer;
            };
        };
        report = MakeSleepReport(blocks, night.Info, {question('U'), question('C')});
        std::string text = report ? dos::ToUtf8(report->Text) : "";
        std::ranges::replace(text, '\r', '|');
        return text;
    }

    fixtures::Sandbox box;
    WorkedNight night;
    std::optional<TSleepReport> report;
    std::string asked;
    bool answer = true;
};

TEST_F(SleepReport, ANightWorkedOutByHand)
{
    const auto snoring = By("Snore2", Runs({{'W', 60}, {'2', 45}, {'4', 15}}));
    const auto periods = By("ZIMMER", TMarkedPeriodBlock{{10, 20}});
    const TAnnotationBlock notes{
        {5, "Patient in bed\r\nlights off"},
        {1800, ""},
        {1900, "The electrode behind the left ear came loose and was put back by the night nurse"},
        {3600, std::string(150, 'x')},
        {3601, "behind the period"}};

    EXPECT_EQ(TextOf({&notes, &periods, &night.Movements, &night.Apneas, &night.Stages, &snoring}),
              R"(                  SLEEP REPORT by SOMNIVA 15.Mar.2024 10:30:00|
EDF file(s) NIGHT01.* recorded 01.Mar.2023 23:30:00-02.Mar.2023 00:30:00|
PATIENT INFORMATION:|
Ward 3 1234560 De Vries v 29.02.1960|
╔════════════════════════════════════════════════════════════════════════════╗|
║ SO     = Sleep Onset. First epoch with stage 2,3,4 or R                    ║|
║ TIB    = Time In Bed. Time the patient spend in bed (=report period)       ║|
║ TSP    = Total Sleep Period. From SO till last epoch with stage 2,3,4 or R ║|
║ TST    = Total Sleep Time. All epochs with stage 2,3,4  or R               ║|
║ SOLAT  = Sleep Onset LATency. Time from Sleep Mark till SO                 ║|
║ REMLAT = REM LATency. Time from SOLAT till first stage R                   ║|
║ WASO   = Wake After Sleep Onset. All epochs W during TSP                   ║|
╚════════════════════════════════════════════════════════════════════════════╝|
|
)" + JonesPeriod + R"(Report by user ZIMMER|
Report by user Snore2|
SNOREGRAM from 01.Mar.2023 23:30:00 till 02.Mar.2023 00:30:00|
No snoring   :    60 =  50%|
Soft snoring :    45 =  38%|
Loud snoring :    15 =  13%|
|
Annotations report from 01.Mar.2023 23:30:00 till 02.Mar.2023 00:30:00|
──────────────────────────────────────────────────────────────────────────────|
23:30:05  Patient in bed lights off|
00:00:00  |
00:01:40  The electrode behind the left ear came loose and was put back by |
          the night nurse|
00:30:00  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx|
          xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx|
          xxxxxxxxxxxxxx|
)");
    EXPECT_EQ(asked, "");
    EXPECT_EQ(report->Records.size(), 3u);
}

TEST_F(SleepReport, ANightWithoutSleepOrEvents)
{
    const auto awake = By("A", Runs({{'W', 100}, {'1', 17}, {'M', 3}}));
    const auto apneas = By("A", TApneaBlock{{3600.01, 10, akCentral}});
    const auto movements = By("A", TLimbMovementBlock{});
    EXPECT_THAT(TextOf({&awake, &apneas, &movements}), HasSubstr(R"(
No sleep (stage 2,3,4 or R) found. TIB=01h00m|
Stage Ttotal      |
  W   00h50m       |
  1   00h08m       |
  2   00h00m                          0 epochs shift to W.|
 3+4  00h00m                          0 epochs shift to W.|
 REM  00h00m                          0 epochs shift to W.|
3 movements (0 shifts to W).|
APNEAGRAM|
No apneas found!|
PMLGRAM|
No limb movements found!|
)"));
    EXPECT_EQ(report->Records.size(), 1u);
}

TEST_F(SleepReport, HoursDoNotWrapAfterADay)
{
    const auto stages = By("A", Runs({{'W', 10}, {'2', 2990}}));
    night.Info.PeriodEnd = 25 * 3600;
    EXPECT_THAT(TextOf({&stages}),
                HasSubstr("TST=24h55m = 100% of TSP=24h55m and 100% of TIB=25h00m|\n"
                          "SOLAT=00h05m     REMLAT=--h--m"));
    EXPECT_THAT(report->Records.at(0).Text.DataLine(),
                HasSubstr("\t25:00\t24:55\t24:55\t00:05\t00:00\t"));
}

TEST_F(SleepReport, MarkersCutTheNightIntoPeriods)
{
    const TAnnotationBlock markers{
        {300, "in bed, finally"}, {400, "Snoring"},     {1800, "OUT OF BED"}, {2000, "Nap start"},
        {2020, "Nap end"},        {2100, "Sleep mark"}, {3600, "Out of bed"}};
    EXPECT_THAT(TextOf({&night.Stages, &markers}),
                ContainsRegex("period from 01.Mar.2023 23:35:00 till 02.Mar.2023 00:00:00.*"
                              "TIB=00h25m.*"
                              "period from 02.Mar.2023 00:03:20 till 02.Mar.2023 00:03:40.*"
                              "RKstages NOT calculated!.*"
                              "period from 02.Mar.2023 00:05:00 till 02.Mar.2023 00:30:00.*"
                              "Annotations report from 01.Mar.2023 23:30:00"));
    EXPECT_EQ(report->Records.size(), 2u);

    answer = false;
    EXPECT_THAT(TextOf({&night.Stages, &markers}), HasSubstr("TIB=01h00m"));
    EXPECT_EQ(asked, "UU");
}

TEST_F(SleepReport, MarkersOutOfStepStopTheReportOrAreIgnored)
{
    const TAnnotationBlock cases[] = {
        {{10, "In bed"}},
        {{10, "Out of bed"}},
        {{10, "In bed"}, {900, "Nap end"}},
        {{10, "In bed"}, {20, "Sleep mark"}, {900, "Out of bed"}},
        {{10, "In bed"}, {900, "Out of bed"}, {1000, "Nap start"}},
    };
    for (const TAnnotationBlock& markers : cases) {
        asked.clear();
        answer = false;
        EXPECT_EQ(TextOf({&night.Stages, &markers}), "");
        answer = true;
        EXPECT_THAT(TextOf({&night.Stages, &markers}), HasSubstr("TIB=01h00m"));
        EXPECT_EQ(asked, "CC");
    }
}

TEST_F(SleepReport, ApneasGoByTheRightHypnogram)
{
    const std::string byJones = "AHI(TSP)=5.0, AHI(TST)=5.5";
    const auto early = By("ADAMS", night.Apneas), own = By("TOM", night.Apneas);
    const auto snoring = By("B SNURK", Runs({{'4', 120}}));
    const auto other = By("ZED", Runs({{'2', 60}}));

    EXPECT_THAT(TextOf({&early, &night.Stages}), HasSubstr(byJones));
    EXPECT_THAT(TextOf({&early, &snoring}),
                HasSubstr("AHI(report period)=4.0, AHI(score period)=8.0"));

    // In trace order ZED's stages stand between TOM's stages and TOM's apneas.
    const auto toms = By("TOM", night.Stages), snore = By("SNORE", snoring);
    const TAnnotationBlock notes;
    const auto zeds = By("ZED", TApneaBlock{});
    EXPECT_THAT(TextOf({&toms, &other, &snore, &zeds, &notes, &own}), HasSubstr(byJones));
}

TEST_F(SleepReport, FailedStagesLeaveNoSleepTimesBehind)
{
    auto longer = By("ADAMS", night.Stages);
    longer.SetHours(30);
    night.Info.PeriodEnd = 30 * 3600;
    EXPECT_THAT(TextOf({&longer, &night.Stages, &night.Apneas, &night.Movements}),
                AllOf(HasSubstr("TST=00h44m"), HasSubstr("RKstages NOT calculated!"),
                      Not(HasSubstr("AHI(TSP)")), HasSubstr("\nTST       7   88     0"),
                      HasSubstr("PLMItst=0")));
}

TEST_F(SleepReport, AScorersSecondHypnogramIsLeftOut)
{
    const auto second = By("JONES USING SOMNIVA", Runs({{'2', 120}}));
    EXPECT_THAT(TextOf({&night.Stages, &second}),
                AllOf(HasSubstr("TST=00h44m"), Not(HasSubstr("TST=01h00m"))));
}

// The order of the scorers and their sections, and the tables that the report fills in that order.
std::vector<std::string> Outline(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find_first_of("|\r"));
        if (line.starts_with("Report by user ") || line.ends_with("GRAM") ||
            line.find("GRAM from ") != std::string::npos)
            lines.push_back(line.substr(0, line.find(" from ")));
    }
    return lines;
}

std::vector<std::string> TablesAndScorers(const std::vector<TTableRecord>& records)
{
    std::vector<std::string> rows;
    for (const TTableRecord& record : records)
        rows.push_back(std::string(record.Table) + " " + Trim(record.Bytes.substr(82, 10)));
    return rows;
}

TEST_F(SleepReport, EachScorerIsReportedInOnePieceAndSnoringComesLast)
{
    const auto toms = By("TOM", night.Stages), snore = By("SNORE", Runs({{'W', 60}, {'4', 60}}));
    const auto apneas = By("TOM", night.Apneas);
    const auto movements = By("TOM", night.Movements);
    EXPECT_THAT(Outline(TextOf({&toms, &apneas, &movements, &snore})),
                ElementsAre("Report by user TOM", "HYPNOGRAM", "APNEAGRAM", "PMLGRAM",
                            "Report by user SNORE", "SNOREGRAM"));
    EXPECT_THAT(TablesAndScorers(report->Records),
                ElementsAre("SVDBHYP TOM", "SVDBAPN TOM", "SVDBPML TOM"));
}

TEST_F(SleepReport, AScorersSecondHypnogramIsDroppedWhereverItStands)
{
    // The sleep of the second would give the movements in sleep another rate.
    const std::string byFirst = "\nTST       7   88    10   57   29 ";
    const auto al = By("AL", night.Movements), snoreMoves = By("SNORE9", night.Movements);
    const auto zed = By("ZED", night.Stages), zedAgain = By("ZED", Runs({{'2', 120}}));
    const auto snore = By("SNORE9", Runs({{'W', 60}, {'4', 60}}));
    const std::string text = TextOf({&snoreMoves, &zed, &snore, &al, &zedAgain});
    EXPECT_THAT(Outline(text),
                ElementsAre("Report by user AL", "PMLGRAM", "Report by user ZED", "HYPNOGRAM",
                            "Report by user SNORE9", "SNOREGRAM", "PMLGRAM"));
    EXPECT_THAT(text, AllOf(ContainsRegex("AL\\|\nPMLGRAM(.|\n)*" + byFirst),
                            ContainsRegex("SNORE9(.|\n)*" + byFirst), HasSubstr("TST=00h44m"),
                            Not(HasSubstr("TST       8"))));
    EXPECT_THAT(TablesAndScorers(report->Records),
                ElementsAre("SVDBPML AL", "SVDBHYP ZED", "SVDBPML SNORE9"));
}

TEST_F(SleepReport, TwoSnoringsOfOneNameAreBothReportedInTheirOrder)
{
    const auto first = By("SNURK", Runs({{'W', 120}})), second = By("snurk", Runs({{'4', 120}}));
    EXPECT_THAT(TextOf({&first, &night.Stages, &second}),
                ContainsRegex("Report by user SNURK(.|\n)*No snoring   :   120(.|\n)*"
                              "Loud snoring :   120"));
    EXPECT_THAT(Outline(report->Text), testing::Contains("SNOREGRAM").Times(2));
}

TEST_F(SleepReport, AOneScorerNightReadsTheSameInAnyTraceOrder)
{
    const auto periods = By("JONES USING SOMNIVA", TMarkedPeriodBlock{{10, 20}});
    const TAnnotationBlock notes{{5, "Lights off"}, {3000, "Turns onto the back"}};
    std::vector<const TEventBlock*> blocks = {&night.Apneas, &night.Movements, &night.Stages,
                                              &notes, &periods};
    std::ranges::sort(blocks);
    const std::string expected = JonesPeriod + R"(|
Annotations report from 01.Mar.2023 23:30:00 till 02.Mar.2023 00:30:00|
──────────────────────────────────────────────────────────────────────────────|
23:30:05  Lights off|
00:20:00  Turns onto the back|
)";
    const auto rows = night.Records();
    ASSERT_EQ(rows.size(), 3u);
    do {
        const std::string text = TextOf(blocks);
        ASSERT_EQ(text.substr(text.find("Report period")), expected);
        ASSERT_EQ(report->Records.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            ASSERT_EQ(report->Records[i].Bytes, rows[i].Bytes);
    } while (std::ranges::next_permutation(blocks).found);
}

std::string KeyOf(const TEventBlock* block)
{
    return UpperCase(block->GetName()) + ":" + std::to_string(block->GetTypeCode());
}

// Every order of the traces gives one order of the blocks, so that nothing depends on which of them
// the sorting happens to compare.
TEST(ScoreBlocks, TakeOneOrderWhateverTheTraceOrder)
{
    const auto tomStages = By("TOM", TStageBlock{}), zedStages = By("ZED", TStageBlock{});
    const auto zedAgain = By("zed", TStageBlock{}), snoreStages = By("SNORE9", TStageBlock{});
    const auto snoreAgain = By("snore9", TStageBlock{});
    const auto tomApneas = By("TOM", TApneaBlock{});
    const auto snoreMovements = By("SNORE9", TLimbMovementBlock{});
    const auto notes = By("TOM", TAnnotationBlock{});
    std::vector<const TEventBlock*> blocks = {&tomStages,      &zedStages,  &zedAgain,
                                              &snoreStages,    &snoreAgain, &tomApneas,
                                              &snoreMovements, &notes};
    std::ranges::sort(blocks);
    const std::vector<std::string> expected = {"TOM:1",    "TOM:2",    "ZED:1", "SNORE9:1",
                                               "SNORE9:1", "SNORE9:3", "TOM:4"};
    do {
        const auto sorted = SortScoreBlocks(blocks);
        std::vector<std::string> keys;
        std::ranges::transform(sorted, std::back_inserter(keys), KeyOf);
        ASSERT_EQ(keys, expected);
        // Of two that count as one, the first in trace order is reported.
        const auto first = [&](const TEventBlock* a, const TEventBlock* b) {
            return std::ranges::find(blocks, a) < std::ranges::find(blocks, b) ? a : b;
        };
        ASSERT_EQ(sorted[2], first(&zedStages, &zedAgain));
        ASSERT_EQ(sorted[3], first(&snoreStages, &snoreAgain));
    } while (std::ranges::next_permutation(blocks).found);
}

} // namespace
} // namespace somniva
