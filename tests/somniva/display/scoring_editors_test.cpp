/*
 * Plays scripted mouse and key input into the signal window and checks what it does to a scoring
 * that the analysis window shows. Score sets up both windows and returns a reference to the
 * scoring block in use, so a test sees its changes directly. Steps put on `screen` wait until Play
 * runs the event loop, and checks that belong between two steps therefore go into Then. The cursor
 * mode passed to Score decides how a click or drag is taken. With 30 s on 600 columns, one second
 * is 20 columns wide.
 */
#include "tests/somniva/display/windows_fixture.h"

namespace somniva {
namespace {

using testing::ElementsAre;

class ScoringEditors : public WindowsTest {
protected:
    template <typename Block>
    const Block& Score(const Block& before, TCursorKind cursor)
    {
        // The signal window has to exist before AddTrace and DrawAll, and the scoring has to be
        // switched on before its trace can be asked for the block.
        OpenSignals();
        AddTrace({1});
        OpenEvents({{"JONES using SOMNIVA", before}});
        events->SwitchScoring("JONES", before.GetTypeCode());
        signals->DrawAll();
        signals->SetCursorMode(cursor);
        return *events->ScoringTrace()->Block()->As<Block>();
    }
};

TEST_F(ScoringEditors, AKeyStagesEveryEpochOfThePage)
{
    // The page of 30 s is a single epoch, so StageOf(0) shows the effect of each key. Digits and
    // letters give the same stages, 5 and r both R for example. The x changes nothing and leaves
    // the blank from the space before it.
    const auto& block = Score(TStageBlock(), ckBox);
    std::string stages;
    for (const char key : std::string("0w12345r6M x")) {
        screen.Type({&key, 1});
        Play();
        stages += block.StageOf(0);
    }
    EXPECT_EQ(stages, "WW1234RRMM  ");

    // From 95 to 160 s the page touches the epochs that start at 90, 120 and 150 s, numbers 3 to
    // 5, and the partly visible ones are staged as well.
    Display(95, 160);
    screen.Type("W");
    Play();
    EXPECT_EQ(block.Stages().substr(0, 8), "   WWW  ");

    Display(60, 120);
    signals->DrawAll();
    EXPECT_TRUE(screen.Shows("*"));
}

TEST_F(ScoringEditors, LongPagesAskFirstAndDefaultToNo)
{
    const auto& block = Score(TStageBlock(), ckBox);
    // These 600 s are 20 epochs. Enter declines the 3, and Yes accepts the 2. The page of 31 s
    // then touches two epochs, which are erased, so two blanks, 18 twos and the untouched epoch 20
    // remain.
    Display(0, 600);
    screen.Type("3").Expect("'3'").Press(kbEnter).Type("2").ClickOn("Yes");
    Play();
    Display(0, 31);
    screen.Type(" ").Expect("erase all R&K stages").ClickOn("Yes");
    Play();
    EXPECT_EQ(block.Stages().substr(0, 21), "  " + std::string(18, '2') + " ");
}

TEST_F(ScoringEditors, ColumnMarksLieUnderTheMouseAndGiveTheirShare)
{
    Score(TStageBlock(), ckBox);
    TTrace& trace = *signals->ActiveTrace;
    // The cursor is hidden so that the image to compare with holds no part of it.
    signals->HideCursor();
    const graphics::Image before = screen.Pixels();
    const auto marked = [&](int x) {
        const int row = signals->Inner.Y1 + 96;
        return screen.Pixels().At(x, row) != before.At(x, row);
    };

    // From 3 to 9 s are 120 of 600 columns, hence 20%. The marks start one column after the first
    // edge and include the last, which makes exactly 120.
    screen.Drag(At(3), At(9));
    Play();
    EXPECT_TRUE(screen.Shows("20%"));
    EXPECT_TRUE(marked(At(3).X + 1) && marked(At(9).X));
    EXPECT_FALSE(marked(At(3).X) || marked(At(9).X + 1));

    // Goes right to the screen's edge and is released at 1 s, left of where it began. That clears
    // the marks from 3 to 9 s and leaves none from the way out.
    screen.MoveTo(At(20).X, 150).ButtonDown().MoveTo(639, 150).MoveTo(At(1).X, 150).ButtonUp();
    Play();
    EXPECT_EQ(trace.MarkShare(), 0);
    EXPECT_FALSE(marked(At(5).X) || marked(At(30).X));
}

TEST_F(ScoringEditors, AnApneaIsStoredWhereItWasDrawnAndReplacesThoseItOverlaps)
{
    const auto& block = Score(
        TApneaBlock{{90, 9, akMixed}, {95, 10, akMixed}, {110, 5, akMixed}, {121, 10, akMixed}},
        ckApneaPair);
    Display(95, 125);
    // The first drag lasts 9.5 s and is refused, and Esc drops the second, so four items are still
    // there. The third covers 100 to 120 s and replaces the items at 95 to 105 and 110 to 115 s.
    // Those ending at 99 s and starting at 121 s do not touch it.
    screen.Drag(At(100), At(109.5)).Expect("Selected period < 10 sec").Press(kbEnter);
    screen.Drag(At(100), At(112)).Expect("Apnea Type").Press(kbEsc);
    screen.Then([&] { EXPECT_EQ(block.Items().size(), 4u); });
    screen.Drag(At(100), At(120)).ClickOn("Obstructive");
    Play();
    EXPECT_THAT(block.Items(),
                ElementsAre(TApneaItem(90, 9, akMixed), TApneaItem(100, 20, akObstructive),
                            TApneaItem(121, 10, akMixed)));

    // The band in the signal window shows it at the same place.
    signals->HideCursor();
    // The item from 95 to 105 s is gone, so the column just before 100 s must be black.
    const int row = signals->Inner.Y2 - CharCellHeight() - 1;
    EXPECT_EQ(screen.Pixels().At(At(100).X, row), graphics::White);
    EXPECT_EQ(screen.Pixels().At(At(100).X - 1, row), graphics::Black);
}

TEST_F(ScoringEditors, LimbMovementsHaveTheirOwnLimitsAndKeys)
{
    const auto& block = Score(TLimbMovementBlock(), ckLimbPair);
    // Six seconds are too long, while half a second is accepted. The grey plus and minus keys
    // answer the question about the arousal.
    screen.Drag(At(1), At(7)).Expect("Selected period > 5 sec").Press(kbEnter);
    screen.Drag(At(2), At(4)).Press(kbGrayPlus).Drag(At(10), At(10.5)).Press(kbGrayMinus);
    Play();
    EXPECT_THAT(block.Items(), ElementsAre(TLimbMovementItem(2, 2, lkArousal),
                                           TLimbMovementItem(10, 0.5, lkNoArousal)));
}

TEST_F(ScoringEditors, APeriodIsCutToThePageAndTheRecording)
{
    const auto& block = Score(TMarkedPeriodBlock(), ckPeriodPair);
    // A start before 0 s is cut to 0. On the later page, 879 s is cut to the page's start at 880,
    // and 905 s to the recording's end at 900.
    screen.Drag(At(-0.25), At(5));
    Play();
    Display(880, 910);
    screen.Drag(At(879), At(882)).Drag(At(895), At(905));
    Play();
    EXPECT_THAT(block.Items(), ElementsAre(TMarkedPeriodItem{0, 5}, TMarkedPeriodItem{880, 2},
                                           TMarkedPeriodItem{895, 5}));
}

TEST_F(ScoringEditors, ADragToTheLeftDeletesWhatLiesWhollyWithinIt)
{
    const auto& block = Score(TMarkedPeriodBlock{{1, 3}, {5, 2}, {8, 2}, {11, 9}}, ckPeriodPair);
    // Nothing lies between 25 and 29 s, so no question comes up. From 2 to 15 s the items at 5 to
    // 7 and 8 to 10 s lie inside. The one from 1 to 4 s begins too early and the one from 11 to 20
    // s ends too late, so both stay. Enter means No.
    screen.Drag(At(29), At(25));
    screen.Drag(At(15), At(2)).Expect("Delete ALL selected marked areas").Press(kbEnter);
    screen.Then([&] { EXPECT_EQ(block.Items().size(), 4u); });
    screen.Drag(At(15), At(2)).ClickOn("Yes");
    Play();
    EXPECT_THAT(block.Items(), ElementsAre(TMarkedPeriodItem{1, 3}, TMarkedPeriodItem{11, 9}));
}

TEST_F(ScoringEditors, ADragThatACommandInterruptedScoresNothing)
{
    const auto& block = Score(TMarkedPeriodBlock{{1, 20}}, ckPeriodPair);
    screen.MoveTo(At(5).X, 150).ButtonDown().MoveTo(At(10).X, 150);
    // Setting the cursor mode while the button is down ends the drag, even though the mode is the
    // same one, and the later release finds nothing to score.
    screen.Then([&] { signals->SetCursorMode(ckPeriodPair); }).ButtonUp();
    Play();
    EXPECT_THAT(block.Items(), ElementsAre(TMarkedPeriodItem{1, 20}));
}

TEST_F(ScoringEditors, AnnotationsAreAddedEditedAndRemoved)
{
    const auto& block = Score(TAnnotationBlock(), ckLine);
    // Annotations stand on whole seconds: 4.3 becomes 4, and -0.9 becomes 0. They are kept in
    // order of time, so the one entered second comes first.
    screen.Click(At(4.3).X, 150).Expect("New Annotation").Press(kbDown).Press(kbAltO);
    screen.Click(At(-0.9).X, 150).Press(kbAltO).Type("lights").Press(kbAltO);
    screen.Click(At(20).X, 150).Press(kbEsc);
    Play();
    EXPECT_THAT(block.Items(), ElementsAre(TAnnotationItem(0, "lights"),
                                           TAnnotationItem(4, "NAP START by JONES")));

    // A click near an annotation opens it instead of adding one, as 3.8 s does for the one at 4 s.
    // Del takes away the first letter of the text.
    screen.Click(At(0).X, 150).Expect("Edit Annotation").Press(kbDel).Press(kbAltO);
    screen.Click(At(3.8).X, 150).ClickOn("Remove").ClickOn("Yes");
    Play();
    EXPECT_THAT(block.Items(), ElementsAre(TAnnotationItem(0, "ights")));
    EXPECT_FALSE(screen.Shows("NAP START"));
}

} // namespace
} // namespace somniva
