/*
 * Adds, composes, places, replaces and deletes traces by scripted keys and mouse, then checks
 * where they stand and what they show. Signal traces come from the recording and event traces from
 * the scorings that PutScorings stores beforehand. The steps are played by the Run inside
 * RunToEnd, so checks sit in Then, and locals that pass a value from one step to a later one are
 * captured by reference. Positions count from the top of a window's inner area, downwards.
 */
#include "tests/somniva/shell/commands/commands_test.h"

namespace somniva {
namespace {

using testing::ElementsAre;

class TraceCommands : public CommandsTest {
protected:
    void PutFourScorings()
    {
        // One scorer's name begins with the other's, to catch comparisons that stop too early. The
        // marked periods get no trace, so three of the four blocks can be shown.
        PutScorings({{"Scorer_1 using SOMNIVA", TStageBlock("W12")},
                     {"Scorer_12 using SOMNIVA", TStageBlock("RRR")},
                     {"Scorer_1 using SOMNIVA", TMarkedPeriodBlock{}},
                     {"Scorer_1 using SOMNIVA", TApneaBlock{{40, 12.5, akCentral}}}});
    }

    static void ExpectEveryTraceClearOfTheOthers()
    {
        // Compares neighbours only, which is enough as long as the list runs down the window in
        // order. Starting at 1 also keeps i - 1 valid for an empty list.
        for (const auto& window : WindowList) {
            const TTraceList& traces = window->TraceList();
            for (std::size_t i = 1; i < traces.size(); ++i)
                EXPECT_FALSE(traces[i - 1]->Claim().Overlaps(traces[i]->Claim()))
                    << Trim(traces[i]->Name) << traces[i]->Position() << " in " << window->Name;
        }
    }

    // None lies beyond an edge, where nobody could see it.
    static void ExpectEveryTraceInItsWindow()
    {
        for (const auto& window : WindowList) {
            for (const auto& trace : window->TraceList()) {
                EXPECT_GE(trace->Claim().Top, 0) << Trim(trace->Name) << " in " << window->Name;
                EXPECT_LE(trace->Claim().Bottom, window->Inner.Y2 - window->Inner.Y1)
                    << Trim(trace->Name) << " in " << window->Name;
            }
        }
    }

    static std::vector<std::string> EventLabels()
    {
        std::vector<std::string> labels;
        // The length comes from the first word of the label and the letters from the block's name,
        // so a label of Scorer_12 on a block of Scorer_1 yields "Scorer_1 " with a blank and
        // fails. A label without a blank gives npos and thus the whole name.
        for (const TEventTrace* trace : EventWindow()->EventTraces())
            labels.push_back(trace->Block()->GetName().substr(0, trace->EventLabel.find(' ')));
        return labels;
    }
};

TEST_F(TraceCommands, AllSignalsShareTheHeightAndEachFillsItsBand)
{
    ShowAllSignals().Then([] {
        ASSERT_THAT(TraceNames(), ElementsAre("EEG", "EOG", "Flow"));
        EXPECT_EQ(ActiveWindow->IndexOf(ActiveTrace()), 0);
        const double band = (ActiveWindow->Inner.Y2 - ActiveWindow->Inner.Y1) / 3.0;
        for (int i = 0; const float amplitude : {50, 100, 500}) {
            const TTrace& trace = *ActiveWindow->TraceList()[i];
            // The zero line runs through the middle of the band: 0.5, 1.5 and 2.5 bands down. The
            // increment happens here, after the trace was fetched with the old index.
            EXPECT_EQ(trace.Position(), Round(band * (i++ + 0.5)));
            // The full amplitude reaches the edge of the band, half a band above the zero line.
            // The two marks stand at half the amplitude, so they are half a band apart and the
            // EEG's upper one reads about 25.
            EXPECT_NEAR(trace.Position() - trace.ValueToY(amplitude), band / 2, 1);
            EXPECT_NEAR(trace.LowerY - trace.UpperY, band / 2, 2);
            EXPECT_NEAR(std::stod(trace.UpperText), amplitude / 2, amplitude / 50);
        }
    });
    RunToEnd();
}

TEST_F(TraceCommands, ATraceIsComposedOfSignalsOfOneFrequencyAndThenPlaced)
{
    AddWindow();
    User.Press({kbGrayPlus, kbAltO}).Expect("Edit trace");
    // Del takes back the component added last: the first "+" is undone and repeated, and of "-+"
    // on the second signal only the minus stays. That leaves 1 and -2, where the sign tells adding
    // from subtracting.
    User.Type("+").Press(kbDel).Type("+").Press(kbDown).Type("-+").Press(kbDel);
    User.Press(kbDown).Type("+").Expect("Invalid sample-frequency").Press(kbEnter);
    User.Press(kbAltO).Expect("change amplitude").MoveTo(50, 125).Press(kbEnter).Then([] {
        const TEdfTrace& trace = *ActiveEdfTrace();
        EXPECT_THAT(trace.GetComponents(), ElementsAre(1, -2));
        EXPECT_EQ(trace.UserLabel, "Combination");
        // The mouse places the mean of the drawn curve, not its zero line. Larger values lie
        // higher, hence the minus, and Inner.Y1 turns the window's coordinate into one of the
        // screen.
        EXPECT_EQ(ActiveWindow->Inner.Y1 + trace.Position() -
                      Round(trace.DrawnMean() * trace.Scale),
                  125);
    });

    // Given up in the dialog, and during the placement.
    User.Press(kbGrayPlus).Type("+").Press(kbEsc);
    // Here the trace is given up only during the placement, and the earlier one has to be active
    // again.
    User.Press(kbGrayPlus).Type("+").Press({kbAltO, kbEsc}).Then([] {
        EXPECT_THAT(TraceNames(), ElementsAre("Combination"));
        EXPECT_NE(ActiveTrace(), nullptr);
    });

    // Two components are there already, so 38 presses fill the 40 and the 39th is refused.
    Command(cmModifySignal).Press(kbGrayPlus, 39).Expect("more than 40 components").Press(kbEnter);
    User.ClickOn("Combination");
    Retype("forty").Press(kbEnter).Then([] {
        EXPECT_EQ(ActiveEdfTrace()->GetComponents().size(), 40u);
        EXPECT_EQ(ActiveEdfTrace()->UserLabel, "forty");
    });
    RunToEnd();
}

TEST_F(TraceCommands, TheSpectrumStaysInTheWindowWhenTheZeroLineLeavesIt)
{
    Night.Signals = {{"SaO2", 1, fixtures::Constant(950)}};
    fixtures::PutRecording(EdfFile, Night);
    AddWindow().Press({kbGrayPlus, kbGrayPlus, kbAltO});
    // Dragging with the button down enlarges the scale, and the move after it sets the height. The
    // constant 950 stays at the mouse, so its zero line ends up more than 100 screens below.
    User.ButtonDown().MoveTo(9, 0).ButtonUp().MoveTo(9, 200).Press(kbEnter).Then([] {
        const TEdfTrace& trace = *ActiveEdfTrace();
        EXPECT_GT(trace.Position(), 100 * GetMaxY());
        EXPECT_LT(trace.Spectrum.BoxY + trace.Spectrum.BoxHeight, ActiveWindow->Inner.Height());
    });
    RunToEnd();
}

TEST_F(TraceCommands, DeletingActivatesTheTraceAboveElseTheOneBelow)
{
    // The third Down finds no trace below the last one and changes nothing, as does the second Up
    // further on. So the deletions take Flow, then EEG, then EOG.
    ShowAllSignals().Press({kbDown, kbDown, kbDown});
    Command(cmDeleteSignal).Then([] { EXPECT_EQ(Trim(ActiveTrace()->Name), "EOG"); });
    User.Press({kbUp, kbUp});
    Command(cmDeleteSignal).Then([] { EXPECT_EQ(Trim(ActiveTrace()->Name), "EOG"); });
    Command(cmDeleteSignal).Then([] { EXPECT_EQ(ActiveTrace(), nullptr); });
    RunToEnd();
}

TEST_F(TraceCommands, AllEventsButMarkedPeriodsAreAdded)
{
    PutFourScorings();
    AddWindow(ManFile);
    Command(cmAddAllSignals).Then([] {
        EXPECT_THAT(EventLabels(), ElementsAre("Scorer_1", "Scorer_12", "Scorer_1"));
        const int height = ActiveWindow->Inner.Y2 - ActiveWindow->Inner.Y1;
        EXPECT_EQ(ActiveWindow->TraceList()[2]->Position(), Round(height * 3.5 / 4));
    });
    // The marked periods are still without a trace, but do not count as available.
    User.Press(kbGrayPlus).Expect("All available event signals are on screen").Press(kbEnter);
    RunToEnd();
}

TEST_F(TraceCommands, ALowAnalysisWindowGrowsToHoldAllEvents)
{
    PutFourScorings();
    AddWindow();
    AddWindow(ManFile);
    Command(cmAddAllSignals).Then([] {
        ASSERT_EQ(EventLabels().size(), 3u);
        // The first height still free under the traces so far: each one takes its scale and a line
        // of text below its position.
        int free = 0;
        for (const auto& trace : ActiveWindow->TraceList()) {
            EXPECT_GE(trace->Position(), free);
            free = trace->Position() + Round(trace->Scale) + CharCellHeight();
        }
        EXPECT_LE(free, ActiveWindow->Inner.Height());
        EXPECT_EQ(ActiveWindow->Y1, WindowList[0].Y2 + 1);
        EXPECT_EQ(ActiveWindow->Y2, WindowAreaBottom());
    });
    RunToEnd();
}

TEST_F(TraceCommands, AddingAllEventsToAFullScreenLeavesEveryTraceClearOfTheOthers)
{
    std::vector<night::Scoring> scorings;
    for (const char* scorer : {"Scorer_1", "Scorer_2", "Scorer_3", "Scorer_4"}) {
        scorings.push_back({std::string(scorer) + " using SOMNIVA", TStageBlock("W12")});
        scorings.push_back(
            {std::string(scorer) + " using SOMNIVA", TApneaBlock{{40, 12, akCentral}}});
    }
    PutScorings(scorings);
    ShowAllSignals();
    StartScoring(kbF6, "1").Press(kbPgDn);
    Command(cmAddAllSignals).Then([] {
        // Eight blocks from the file and the trace of the running scoring.
        ASSERT_EQ(EventWindow()->TraceList().size(), 9u);
        ExpectEveryTraceClearOfTheOthers();
        // The signals above kept their room and their labels.
        const TSignalWindow& signals = WindowList[0];
        const TTraceList& traces = signals.TraceList();
        EXPECT_GE(traces.front()->Claim().Top, 0);
        EXPECT_LE(traces.back()->Claim().Bottom, signals.Inner.Y2 - signals.Inner.Y1);
        for (std::size_t i = 1; i < traces.size(); ++i)
            EXPECT_LT(traces[i - 1]->LowerY, traces[i]->UpperY);
        // The first new trace stands under the scoring.
        EXPECT_GT(EventWindow()->TraceList()[1]->Claim().Top,
                  EventWindow()->ScoringTrace()->Claim().Bottom);
    });
    RunToEnd();
}

// As on a night whose layout fills the EVENTS window with its traces.
TEST_F(TraceCommands, AddingAllEventsToAFullWindowSharesItsHeightAmongAllTraces)
{
    PutScorings({{"Scorer_1 using SOMNIVA", TStageBlock("W12")},
                 {"Scorer_1 using SOMNIVA", TApneaBlock{{40, 12, akCentral}}}});
    ShowAllSignals();
    AddWindow(ManFile);
    Command(cmAddAllSignals);
    // Filled while the program runs and read by a later step, so it has to outlive both.
    std::vector<const TTrace*> before;
    User.Then([&] {
        for (const auto& trace : EventWindow()->TraceList())
            before.push_back(trace.get());
        ASSERT_EQ(before.size(), 2u);
        ExpectEveryTraceInItsWindow();
    });
    // Unlike gray plus, this command adds blocks that are on screen already, so two blocks make
    // four traces. Comparing pointers shows that the old traces were moved and not built anew.
    Command(cmAddAllSignals).Then([&] {
        const TTraceList& traces = EventWindow()->TraceList();
        ASSERT_EQ(traces.size(), 4u);
        ExpectEveryTraceClearOfTheOthers();
        ExpectEveryTraceInItsWindow();
        // Those that were there stay above the new ones, in their order.
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(traces[i].get(), before[i]);
    });
    RunToEnd();
}

TEST_F(TraceCommands, TheEventSignalDialogShowsTheWholeLabelOfTheCurrentOne)
{
    const std::string label = "Scorer_1 using SOMNIVA on the night after the first treatment";
    PutScorings({{label, TStageBlock("W12")}, {"Scorer_2 using SOMNIVA", TStageBlock("W")}});
    AddWindow(ManFile);
    Command(cmAddAllSignals).Press(kbDown);
    Command(cmDeleteSignal);
    Command(cmModifySignal).Expect("by Scorer_1 using SOMNIVA on the");
    User.Expect("night after the first treatment").Then([this] {
        // The dialog is 54 characters wide and centred, so its right edge lies half that width
        // beyond the middle of the screen.
        const int dialogRight = (GetMaxX() + 54 * CharCellWidth()) / 2;
        EXPECT_LT(User.Find("night after the first treatment")->X2, dialogRight);
    });
    User.Press(kbEsc);
    RunToEnd();
}

TEST_F(TraceCommands, AFileWithoutEventsHasNothingToOffer)
{
    PutScorings({});
    AddWindow(ManFile).Press(kbGrayPlus).Expect("File contains no signals").Press(kbEnter);
    RunToEnd();
}

TEST_F(TraceCommands, ReplacingOrDeletingTheScoringTraceEndsAndSavesTheScoring)
{
    PutFourScorings();
    AddWindow();
    StartScoring(kbF5, "1").Type("4").Press(kbPgDn);
    // Set by the first step below and compared after the replacement, as is the scale of 11: the
    // new trace takes over both.
    int position = 0;
    User.Then([&] {
        position = ActiveTrace()->Position();
        ActiveTrace()->Scale = 11;
    });
    // Scorer_1 on the screen does not hide Scorer_12 from the list.
    Command(cmModifySignal).Expect("2 R&K stages    by Scorer_12 using").Press(kbAltO).Then([&] {
        EXPECT_EQ(ScoringMode(), ekNone);
        EXPECT_THAT(EventLabels(), ElementsAre("Scorer_12"));
        EXPECT_EQ(ActiveTrace()->Position(), position);
        EXPECT_EQ(ActiveTrace()->Scale, 11);
        // The blank after the name keeps Scorer_12 from matching.
        EXPECT_EQ(fixtures::SavedScoring<TStageBlock>(ManFile, "Scorer_1 ").StageOf(0), '4');
    });

    // Goes back to the first epoch, so that a 3 overwrites the 4 and the second save can be told
    // from the first.
    User.Press(kbPgUp);
    StartScoring(kbF5, "1").Type("3").Press(kbPgDn);
    Command(cmDeleteSignal).Then([] {
        EXPECT_EQ(ScoringMode(), ekNone);
        EXPECT_EQ(fixtures::SavedScoring<TStageBlock>(ManFile, "Scorer_1 ").StageOf(0), '3');
    });
    // Down passes over the first offer to reach the apneas, and Enter ends the placement.
    User.Press({kbGrayPlus, kbDown, kbAltO, kbEnter}).Then([] {
        EXPECT_EQ(EventWindow()->ActiveEventTrace()->EventKind(), ekApneas);
        EXPECT_GT(ActiveTrace()->Scale, 10);
    });
    RunToEnd();
}

} // namespace
} // namespace somniva
