/*
 * Edits the filters of a trace by scripted keys and checks the resulting chain, its parameters and
 * the curve that is drawn. The steps are only lined up at first; the Run inside RunToEnd plays
 * them, so the program's state is read inside Then. The signals differ in sample frequency, 100 Hz
 * for the first and 10 Hz for the third, which decides the filters they can carry.
 */
#include "tests/somniva/shell/commands/commands_test.h"

namespace somniva {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class FilterCommands : public CommandsTest {
protected:
    fixtures::ScriptedScreen& OpenFilters() { return Command(cmModifySignal).Press(kbAltS); }

    fixtures::ScriptedScreen& ExpectChain(std::vector<TFilterType> expected)
    {
        // Copies the expected types, because the step runs after this function has returned.
        return User.Then([=] {
            std::vector<TFilterType> types;
            for (const TFilterPair& pair : ActiveEdfTrace()->Filters)
                types.push_back(pair.TypeCode());
            EXPECT_THAT(types, ElementsAreArray(expected));
        });
    }

    // With "Edit filters" open, on its first type.
    void AddHighPass(const char* frequency)
    {
        User.Press(kbAltA);
        // Retype's Enter leaves the only line of a high-pass, and the second Enter accepts the
        // dialog.
        Retype(frequency).Press(kbEnter);
    }

    static int DrawnAmplitude() { return DrawBufferMinMax(*ActiveTrace()->DrawBuffer()).Max; }
};

TEST_F(FilterCommands, TheFocusGoesToTheFirstParameterThatIsRefused)
{
    ShowAllSignals();
    OpenFilters().Press({kbDown, kbDown, kbAltA}).Expect("100.00  Hz");
    Retype("60");
    // "x" is no number and is refused before the 60, which exceeds half of 100 Hz. So 25.1
    // replaces the "x", 40 replaces the 60 and needs one more Enter to pass the second line, and 5
    // replaces the refused 25.1.
    Retype("x").Press(kbEnter);
    Retype("25.1").Press(kbEnter);
    Retype("40").Press({kbEnter, kbEnter});
    Retype("5").Press(kbEnter);
    // The rectifier has no parameters.
    User.Press(kbDown, 10).Press({kbAltA, kbAltO, kbAltO});
    ExpectChain({ftNotch, ftRectifier}).Then([] {
        EXPECT_THAT(ActiveEdfTrace()->Filters[0].GetParams(), ElementsAre(100, 1, 40, 5, 0, 0));
        EXPECT_GE(DrawBufferMinMax(*ActiveTrace()->DrawBuffer()).Min, 0);
    });
    RunToEnd();
}

TEST_F(FilterCommands, CancelUndoesTheChangesOfTheFilterDialogOnly)
{
    ShowAllSignals();
    OpenFilters();
    AddHighPass("20");
    User.Press({kbAltO, kbEsc});
    ExpectChain({ftHighPass});

    OpenFilters().Press(kbAltS);
    // Changes the only filter and deletes it; the second Del and Alt-S then meet an empty list.
    // Esc has to bring back the 20, although Alt-O accepts the trace dialog afterwards.
    Retype("7").Press({kbEnter, kbDel, kbDel, kbAltS, kbEsc, kbAltO});
    ExpectChain({ftHighPass}).Then([] {
        EXPECT_EQ(ActiveEdfTrace()->Filters[0].GetParams()[fpFirstOwn], 20);
        EXPECT_LT(DrawnAmplitude(), 10);
    });
    User.Press(kbDel);
    ExpectNotice("OFF").Then([] { EXPECT_EQ(DrawnAmplitude(), 50); });
    RunToEnd();
}

TEST_F(FilterCommands, FiltersFollowTheTraceToASignalOfAnotherFrequency)
{
    ShowAllSignals();
    OpenFilters();
    AddHighPass("20");
    AddHighPass("2");
    // Swaps the first signal for the third inside the trace dialog. At 10 Hz a high-pass of 20
    // lies above half the sample frequency and goes, while the one of 2 stays and takes over the
    // new frequency.
    User.Press({kbAltO, kbDel, kbDown, kbDown, kbGrayPlus, kbAltO}).Expect("have been removed");
    User.Press(kbEnter);
    ExpectChain({ftHighPass}).Then([] {
        EXPECT_THAT(ActiveEdfTrace()->Filters[0].GetParams(), ElementsAre(10, 1, 2, 0, 0, 0));
    });
    RunToEnd();
}

TEST_F(FilterCommands, ALayoutBringsOnlyTheFiltersThatSuitASlowerRecording)
{
    ShowAllSignals();
    OpenFilters();
    AddHighPass("1");
    User.Press({kbAltO, kbAltO, kbAltN});
    ExpectNotice("active on active signal");
    RunToEnd();

    // The first run has left a layout with both filters. The second run meets it with a slower
    // recording, which keeps the high-pass and loses the notch.
    Night.Signals.front().SamplesPerRecord = 64;
    fixtures::PutRecording(EdfFile, Night);
    User.Expect("Filters that do not suit the sample-frequency").Press(kbEnter);
    ExpectChain({ftHighPass});
    RunToEnd();
}

TEST_F(FilterCommands, TheMainsNotchIsAddedOnceAndOnlyToASignalThatIsFastEnough)
{
    ShowAllSignals();
    OpenFilters();
    AddHighPass("1");
    User.Press({kbAltO, kbAltO, kbAltN});
    ExpectNotice("50Hz Notch filter active on active signal").Press(kbAltN);
    ExpectNotice("50Hz Notch filter already active");
    ExpectChain({ftHighPass, ftNotch}).Then([] {
        EXPECT_EQ(ActiveTrace()->UserLabel, ActiveTrace()->Name + "*HP*Notch");
        EXPECT_THAT(ActiveEdfTrace()->Filters[1].GetParams(), ElementsAre(100, 1, 50, 3, 0, 0));
    });

    User.Press({kbDown, kbDown, kbAltN}).Expect("at least 100Hz").Press(kbEnter);
    ExpectChain({});
    RunToEnd();
}

} // namespace
} // namespace somniva
