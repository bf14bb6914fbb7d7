/*
 * Draws event blocks as traces 600 columns wide and checks the ink in single columns, then looks
 * up blocks by scorer name. Draw opens a file with one scoring, links a new trace to its block and
 * draws it; the link has to come first, since it gives the trace its events. The expected rows and
 * columns follow from the time scale and the strip between rows 40 and 76.
 */
#include "somniva/display/traces/event_trace_kinds.h"
#include "tests/somniva/display/windows_fixture.h"

namespace somniva {
namespace {

class EventTrace : public WindowsTest {
protected:
    // A strip from row 40 to row 76, with 600 columns for the first `seconds`.
    TEventTrace& Draw(const night::Scoring& scoring, TEventKind kind, int seconds, int from = 0)
    {
        OpenEvents({scoring});
        events->SetBounds(0, 300, 639, 479, false);
        events->SetMargins(20, 619);
        events->StartSeconds = from;
        events->EndSeconds = seconds;
        TEventTrace& trace = events->InsertTrace(NewEventTrace(*events, kind));
        EXPECT_TRUE(trace.Link(kind, scoring.Label));
        trace.SetPosition(40);
        trace.Scale = 36;
        trace.DrawData();
        return trace;
    }

    // The first and the last row with ink in a column of the data area, and how many have it.
    std::tuple<int, int, int> Ink(int column) const
    {
        std::vector<int> rows;
        for (int row = 0; row < events->Inner.Height(); ++row) {
            if (Screen().GetPixel(events->Inner.X1 + 20 + column, events->Inner.Y1 + row))
                rows.push_back(row);
        }
        return rows.empty() ? std::tuple(0, 0, 0)
                            : std::tuple(rows.front(), rows.back(), static_cast<int>(rows.size()));
    }
};

TEST_F(EventTrace, TheHypnogramIsAStepLineWithThickRem)
{
    TEventTrace& trace = Draw({"JONES using SOMNIVA", TStageBlock("WWRR2?")}, ekStages, 170);
    // The 170 s are drawn as six whole epochs of 30 s, 100 columns each. Column 400 is therefore
    // the step from R to 2, a stroke from row 55 to row 64.
    EXPECT_EQ(Ink(150), std::tuple(52, 52, 1));
    EXPECT_EQ(Ink(300), std::tuple(55, 57, 3));
    EXPECT_EQ(Ink(400), std::tuple(55, 64, 10));
    EXPECT_EQ(Ink(450), std::tuple(64, 64, 1));
    EXPECT_EQ(Ink(550), std::tuple(40, 40, 1));

    trace.DrawLegend();
    EXPECT_TRUE(screen.Shows("HYP: JONES"));
    EXPECT_FALSE(screen.Shows("JONES u"));
}

// As when the window follows a file that starts before the event file.
TEST_F(EventTrace, TheHypnogramBeginsAtTheEventFilesStart)
{
    Draw({"JONES using SOMNIVA", TStageBlock("WWRR2?")}, ekStages, 90, -90);
    // With 180 s on 600 columns, second 0 is at column 300; column 350 is second 15, in W, and
    // column 550 is second 75, in R.
    EXPECT_EQ(Ink(150), std::tuple(0, 0, 0));
    EXPECT_EQ(Ink(350), std::tuple(52, 52, 1));
    EXPECT_EQ(Ink(550), std::tuple(55, 57, 3));
}

TEST_F(EventTrace, ApneasAreStrokesByKindAndDuration)
{
    const TApneaBlock apneas{{100, 10, akCentral},
                             {200, 5, akObstructive},
                             {300, 20, akMixed},
                             {400, 10, akHypopnea},
                             {500, 10, static_cast<TApneaKind>(9)}};
    Draw({"JONES using SOMNIVA", apneas}, ekApneas, 600).DrawLegend();
    EXPECT_TRUE(screen.Shows("Apnea: JONES usin"));

    // The legend's text would count as ink, so the area and the traces are drawn anew before
    // measuring.
    events->DrawInner();
    events->DrawTraces();
    // One column a second, with a base line at row 58 and 18 rows for 10 s. Central goes up,
    // obstructive down, mixed both ways and even out of the strip, hypopnea down with gaps; an
    // unknown kind leaves just the line.
    EXPECT_EQ(Ink(100), std::tuple(40, 58, 19));
    EXPECT_EQ(Ink(200), std::tuple(58, 67, 10));
    EXPECT_EQ(Ink(300), std::tuple(22, 94, 73));
    EXPECT_EQ(Ink(400), std::tuple(58, 75, 10));
    EXPECT_EQ(Ink(500), std::tuple(58, 58, 1));
}

TEST_F(EventTrace, MarkedPeriodsAreBarsThatErasingTakesAway)
{
    TEventTrace& trace = Draw({"JONES", TMarkedPeriodBlock{{100, 50}}}, ekMarkedPeriods, 600);
    EXPECT_EQ(Ink(150), std::tuple(40, 76, 37));
    // The bar includes its end at second 150; after it the base line at row 76 remains.
    EXPECT_EQ(Ink(151), std::tuple(76, 76, 1));
    trace.Erase();
    EXPECT_EQ(Ink(120), std::tuple(0, 0, 0));
}

TEST_F(EventTrace, LinksByWholeNameWholeLabelOrCutLabelOnly)
{
    const std::string longLabel = "Automatic apnea detector, version 2";
    std::vector<night::Scoring> scorings;
    for (const std::string& label :
         std::vector<std::string>{"Scorer_12 using SOMNIVA", "JOANNA using SOMNIVA",
                                  "VAN DAM using SOMNIVA", "Scorer_1 using SOMNIVA", longLabel})
        scorings.push_back({label, TApneaBlock{}});
    OpenEvents(scorings);

    // Scorer_12 stands first in the file and would be found for Scorer_1 if any prefix counted.
    // The first 29 characters of the long label pass as a label cut short, while VAN does not.
    const std::pair<std::string, std::string> cases[] = {
        {"Scorer_1", "Scorer_1 using"},
        {"VAN DAM", "VAN DAM"},
        {"JOANNA using SOMNIVA         ", "JOANNA"},
        {longLabel, longLabel},
        {longLabel.substr(0, 29), longLabel},
        {"ANN", "none"},
        {"VAN", "none"},
        {"SOMNIVA", "none"},
        {"", "none"},
    };
    const auto trace = NewEventTrace(*events, ekApneas);
    for (const auto& [text, found] : cases) {
        const TEventBlock* block = trace->Link(ekApneas, text);
        EXPECT_THAT(block ? block->GetName() : "none", testing::StartsWith(found)) << text;
    }
}

} // namespace
} // namespace somniva
