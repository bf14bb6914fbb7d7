/*
 * Drives the events window through changes of scorer and event kind, and checks the traces, the
 * messages and what reaches the file. SwitchScoring is the hub: it saves the scoring in progress,
 * then finds or adds the trace for the new one, and Scoring fetches that trace's block for
 * editing. Answers to message boxes are queued on the screen before the call that raises them.
 * Closing the window with events.reset() saves as well.
 */
#include "tests/somniva/display/windows_fixture.h"

namespace somniva {
namespace {

using fixtures::SavedScoring;

class AnalysisWindow : public WindowsTest {
protected:
    // Needs a scoring in progress, and Block must be the type that belongs to its kind.
    template <typename Block>
    Block& Scoring()
    {
        return *events->ScoringTrace()->Block()->As<Block>();
    }

    // Reads still succeed, so it is the saving that fails, as on a full disk. The fault holds
    // until another is set; an empty one ends it.
    static void FailWrites()
    {
        host::SetFileFault([](host::FileOperation operation, const std::string&) {
            return operation == host::FileOperation::Write ? ENOSPC : 0;
        });
    }
};

TEST_F(AnalysisWindow, EachScorerGetsAnEventAndATraceOfTheirOwn)
{
    OpenEvents({{"Scorer_12 using SOMNIVA", TStageBlock("WWW")}});
    EXPECT_TRUE(events->SwitchScoring("Scorer_12", ekStages));
    const int height = events->Y2;
    // Scorer_1 is also the beginning of Scorer_12, so this must add a trace and not take the one
    // above. The blanks around the name are dropped.
    EXPECT_TRUE(events->SwitchScoring(" Scorer_1 ", ekStages));
    EXPECT_GT(events->Y2, height);
    EXPECT_TRUE(screen.Shows("EVENTS. Now R&K staging by Scorer_1"));

    Scoring<TStageBlock>().Insert({0, '2'});
    // False although the switch takes effect: the trace of Scorer_12 is already there. Leaving
    // Scorer_1 has saved its '2'.
    EXPECT_FALSE(events->SwitchScoring("Scorer_12", ekStages));
    EXPECT_EQ(Scoring<TStageBlock>().StageOf(0), 'W');
    EXPECT_EQ(SavedScoring<TStageBlock>(ManName, "Scorer_1 using SOMNIVA").StageOf(0), '2');

    events->SwitchScoring("", ekNone);
    EXPECT_TRUE(screen.Shows("EVENTS. No scoring in progress."));
}

TEST_F(AnalysisWindow, ANewTraceLeavesTheNameAboveItReadable)
{
    OpenEvents();
    for (const TEventKind kind : {ekStages, ekApneas, ekLimbMovements})
        events->SwitchScoring("JONES", kind);
    events->DrawAll();
    for (const char* text : {"HYP: JONES", "10 sec Central", "Apnea: JONES", "LM: JONES"})
        EXPECT_TRUE(screen.Shows(text)) << text;
}

TEST_F(AnalysisWindow, ScorersShareTheAnnotationsAndFreedTracesAreForgotten)
{
    OpenSignals();
    OpenEvents({{"SMITH using SOMNIVA", TAnnotationBlock{{5, "IN BED"}}}});
    EXPECT_THAT(signals->Overlays(), testing::IsEmpty());
    events->SwitchScoring("JONES", ekApneas);
    EXPECT_THAT(signals->Overlays(), testing::SizeIs(2));
    EXPECT_FALSE(events->SwitchScoring("BROWN", ekAnnotations));
    EXPECT_EQ(events->ScoringTrace(), events->AnnotationTrace());
    EXPECT_EQ(events->ScoringLabel(), "BROWN");

    Scoring<TAnnotationBlock>().Insert({9, "W.C."});
    // Freeing the trace that is being scored saves it and ends the scoring; the file then holds IN
    // BED and W.C.
    events->FreeTrace(events->ScoringTrace());
    EXPECT_EQ(events->ScoringKind(), ekNone);
    EXPECT_EQ(events->AnnotationTrace(), nullptr);
    EXPECT_THAT(signals->Overlays(), testing::IsEmpty());
    EXPECT_THAT(SavedScoring<TAnnotationBlock>(ManName).Items(), testing::SizeIs(2));
}

TEST_F(AnalysisWindow, AFailedSaveIsReportedAndTheScoringIsKeptForTheNext)
{
    OpenEvents();
    events->SwitchScoring("JONES", ekApneas);
    Scoring<TApneaBlock>().Insert({40, 12, akCentral});

    FailWrites();
    // One message is for SaveScoring, the other for the switch, which tries to save again and then
    // leaves no scoring in progress.
    screen.Expect("cannot be written").Press(kbEnter).Expect("cannot be written").Press(kbEnter);
    EXPECT_FALSE(events->SaveScoring());
    events->SwitchScoring("JONES", ekStages);
    EXPECT_EQ(events->ScoringKind(), ekNone);
    EXPECT_TRUE(screen.Finished());

    host::SetFileFault({});
    events.reset();
    EXPECT_THAT(SavedScoring<TApneaBlock>(ManName).Items(), testing::SizeIs(1));
}

TEST_F(AnalysisWindow, ClosingReportsAFailedSaveOnce)
{
    OpenEvents();
    events->SwitchScoring("JONES", ekApneas);
    Scoring<TApneaBlock>().Insert({40, 12, akCentral});
    FailWrites();
    screen.Expect("cannot be written").Press(kbEnter);
    events.reset();
    EXPECT_TRUE(screen.Finished());
}

TEST_F(AnalysisWindow, ScoringDoesNotStartOnAProtectedFile)
{
    OpenEvents({{"JONES using SOMNIVA", TStageBlock("W")}});
    // The window has opened the file by now, so it is the start of scoring that has to notice.
    std::filesystem::permissions(sandbox.Path(ManName), std::filesystem::perms::owner_read);
    screen.Expect("read-only").Press(kbEnter);
    EXPECT_FALSE(events->SwitchScoring("JONES", ekStages));
    EXPECT_EQ(events->ScoringKind(), ekNone);
    EXPECT_TRUE(screen.Finished());
}

TEST_F(AnalysisWindow, ANewScoringOffersTheAutomaticAnalysis)
{
    recording.Records = 30 * 3600;
    automatic = "auto/night.man";
    fixtures::PutScorings(*automatic, recording,
                          {{"Stager", TStageBlock(std::string(30 * EpochsPerHour, '3'))},
                           {"Detector", TApneaBlock{{40, 12, akCentral}}},
                           {"Marker", TMarkedPeriodBlock{{10, 5}, {20, 5}}}});
    OpenEvents();

    screen.Expect("Stager").Press(kbEnter);
    events->SwitchScoring("JONES", ekStages);
    // An accepted analysis is in the file at once, before any edit.
    EXPECT_EQ(SavedScoring<TStageBlock>(ManName).StageOf(30 * EpochsPerHour - 1), '3');

    screen.Expect("Detector").ClickOn(" No ");
    events->SwitchScoring("JONES", ekApneas);
    EXPECT_THAT(Scoring<TApneaBlock>().Items(), testing::IsEmpty());

    screen.Expect("2 events").Press(kbEnter);
    events->SwitchScoring("JONES", ekMarkedPeriods);
    EXPECT_THAT(SavedScoring<TMarkedPeriodBlock>(ManName).Items(), testing::SizeIs(2));

    // Neither a kind that it lacks nor a scoring that exists brings a question.
    events->SwitchScoring("JONES", ekLimbMovements);
    events->SwitchScoring("JONES", ekApneas);
}

} // namespace
} // namespace somniva
