/*
 * Drives the trace commands with scripted keys, mouse moves and dialogs, and checks labels,
 * calibration, sizes, positions, units and the spectrum box. Calls on User and helpers such as
 * Command and Retype queue steps, and RunToEnd plays them, so a check belongs in a Then step after
 * the input it depends on. Whatever a step captures by reference has to live until RunToEnd
 * returns. Tests that alter Night write it to EdfFile before they show its signals.
 */
#include "tests/somniva/shell/commands/commands_test.h"

namespace somniva {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class TraceDisplay : public CommandsTest {
protected:
    // Rows between the values -50 and 50, a span of 100 units. Rows count downwards, so the lower
    // value has the larger Y and the difference is positive.
    static int DrawnHeight() { return ActiveTrace()->ValueToY(-50) - ActiveTrace()->ValueToY(50); }
};

TEST_F(TraceDisplay, LabelOptionsGoToOneTraceOrToAll)
{
    const auto expectLabel = [this](int index, TLabelOptions options, int size) {
        User.Then([=] {
            EXPECT_EQ(ActiveWindow->TraceList()[index]->LabelOptions, options);
            EXPECT_EQ(ActiveWindow->TraceList()[index]->LabelTextSize, size);
        });
    };
    constexpr TLabelOptions Standard = loShowLabel | loShowName | loCalibBar | loCalibValues;
    ShowAllSignals();
    Command(cmLabelTypes).Press(kbTab, 5).Press({kbSpace, kbTab});
    Retype("300").Press(kbEnter);
    expectLabel(0, Standard | loRefLines, 4);
    expectLabel(1, Standard, 4);
    // This command reaches the other traces too: the third gets the reference lines that were set
    // on the first, together with the new text size 6.
    Command(cmChangeSignalLabels).Press(kbTab, 6);
    Retype("6").Press(kbEnter);
    expectLabel(2, Standard | loRefLines, 6);
    RunToEnd();
}

TEST_F(TraceDisplay, ANewCalibrationLabelDiscardsTheThresholdStatistics)
{
    // Draws the trace with reference lines until its statistics are complete. Without that, the
    // later check that they are incomplete would prove nothing.
    const auto countAgainstLabel = [] {
        ActiveTrace()->LabelOptions |= loRefLines;
        ActiveWindow->DrawAll();
        ASSERT_TRUE(ActiveEdfTrace()->Stats.Complete);
    };
    ShowAllSignals().Then(countAgainstLabel);
    Command(cmTypeCalibMinMax);
    Retype("abc").Press(kbEsc).Expect("Format error").Press({kbEnter, kbShiftTab});
    // A second Retype goes to the next field: -10 becomes the lower value, and 3e1 is read as 30.
    Retype("-10");
    Retype("3e1").Press(kbEnter).Then([] {
        EXPECT_EQ(ActiveTrace()->LowerY, ActiveTrace()->ValueToY(-10));
        EXPECT_EQ(Trim(ActiveTrace()->UpperText), "30");
        EXPECT_FALSE(ActiveEdfTrace()->Stats.Complete);
    });

    // The drag starts on the row of the lower mark and ends on that of the upper one. LowerY and
    // UpperY count from the inner top edge, so Y1 is added to compare them with mouse rows.
    User.Then(countAgainstLabel).Press(kbShiftF9).Drag({0, 125}, {0, 45}).Press(kbEnter).Then([] {
        EXPECT_NEAR(ActiveWindow->Inner.Y1 + ActiveTrace()->LowerY, 125, 1);
        EXPECT_NEAR(ActiveWindow->Inner.Y1 + ActiveTrace()->UpperY, 45, 1);
        EXPECT_FALSE(ActiveEdfTrace()->Stats.Complete);
    });
    RunToEnd();
}

TEST_F(TraceDisplay, TheMeasuringBoxTakesTheTypedSize)
{
    ShowAllSignals();
    StartScoring(kbF5, "7");
    Command(cmMarkerSize).Expect("1.00");
    Retype("15");
    Retype("").Press(kbEnter).Expect("Format error").Press({kbEnter, kbShiftTab});
    Retype("100").Press(kbEnter).Then([] {
        EXPECT_EQ(ActiveWindow->Cursor()->GetState().W, ActiveWindow->WidthOf(15));
        EXPECT_NEAR(ActiveWindow->Cursor()->GetState().H, DrawnHeight(), 1);
    });
    RunToEnd();
}

TEST_F(TraceDisplay, UncalibratedTracesHaveNoSizesAndTheirNamesMoveWithASwap)
{
    // Equal physical limits leave no range from which a scale could be worked out.
    for (night::Signal& signal : Night.Signals)
        signal.PhysicalMaximum = signal.PhysicalMinimum;
    fixtures::PutRecording(EdfFile, Night);
    ShowAllSignals();
    for (const TMenuCommand command : {cmMarkerSize, cmTypeCalibMinMax})
        Command(command).Expect("The selected trace has NO").Press(kbEnter);
    // The first trace is active, so Ctrl-Up has nowhere to go, and two of the three Ctrl-Downs are
    // enough to reach the bottom.
    User.Press(kbCtrlUp).Press(kbCtrlDown, 3).Then([] {
        EXPECT_THAT(TraceNames(), ElementsAre("EOG", "Flow", "EEG"));
        EXPECT_EQ(ActiveWindow->IndexOf(ActiveTrace()), 2);
        for (const auto& trace : ActiveWindow->TraceList())
            EXPECT_EQ(trace->UpperY, trace->Position());
    });
    RunToEnd();
}

TEST_F(TraceDisplay, ASignalFarFromItsZeroLineKeepsItsPlaceInALowerWindowAndInASwap)
{
    Night.Signals.back() = {"SaO2", 1, fixtures::Constant(950)};
    fixtures::PutRecording(EdfFile, Night);
    const auto expectInBand = [this](int saturation, int eog) {
        User.Then([=] {
            // Three traces share the height in equal bands, numbered from 1, and a signal is
            // expected in the middle of its band. With a height of 300, the middle of band 3 is
            // 100 * 2.5 = 250.
            const double band = ActiveWindow->Inner.Height() / 3.0;
            EXPECT_NEAR(ActiveTrace()->ValueToY(950), band * (saturation - 0.5), 3);
            EXPECT_NEAR(ActiveWindow->TraceList()[1]->Position(), band * (eog - 0.5), 3);
        });
    };
    ShowAllSignals().Press({kbDown, kbDown}).Then([] {
        // At 2 rows per unit the value 950 lies 1900 rows above the zero line. Moving that line
        // down by as much brings the drawn signal back to where the trace stood.
        ActiveTrace()->Scale = 2;
        ActiveTrace()->SetPosition(ActiveTrace()->Position() + 2 * 950);
    });
    expectInBand(3, 2);
    User.Press(kbAltF9).Drag({0, 300}, {639, 100}).Press(kbEnter);
    AddWindow().Press(kbPgUp);
    expectInBand(3, 2);
    User.Press(kbCtrlUp);
    expectInBand(2, 3);

    // Without a signal on the page it keeps its distance from the window's foot.
    User.Then([] {
        const auto aboveFoot = [] {
            return ActiveWindow->Inner.Height() - ActiveTrace()->ValueToY(950);
        };
        const int before = aboveFoot();
        // The page now starts where the recording ends, so there are no samples to place the trace
        // by.
        ActiveWindow->StartSeconds = ActiveWindow->LengthSeconds;
        ActiveWindow->EndSeconds = ActiveWindow->StartSeconds + 30;
        ActiveWindow->DrawAll();
        ActiveWindow->SetBounds(0, ActiveWindow->Y1, GetMaxX(), ActiveWindow->Y2 + 30, true);
        EXPECT_EQ(aboveFoot(), before);
    });
    RunToEnd();
}

TEST_F(TraceDisplay, MicrovoltsAreLegibleHoweverTheFileSpellsThem)
{
    Night.Signals.clear();
    // The micro sign as a Latin-1 byte, as U+00B5, as the Greek letter U+03BC and as the byte of
    // code page 437, which is the one expected on the screen.
    for (const char* unit : {"\xB5V", "\u00B5V", "\u03BCV", "\xE6V"})
        Night.Signals.push_back({"EEG", 1, fixtures::Constant(10), unit});
    fixtures::PutRecording(EdfFile, Night);
    ShowAllSignals().Expect("\xE6V").Then([] {
        for (const auto& trace : ActiveWindow->TraceList())
            EXPECT_EQ(Trim(trace->UnitText), "\xE6V");
    });
    RunToEnd();
}

TEST_F(TraceDisplay, ATraceFollowsMouseAndKeysAndEscPutsEverythingBack)
{
    graphics::Image before;
    int height = 0;
    ShowAllSignals().Then([&] {
        before = User.Pixels();
        height = DrawnHeight();
    });
    User.Press(kbF9).MoveTo(9, 0).Press(kbUp).Then([] { EXPECT_EQ(ActiveTrace()->Position(), 0); });
    // A key that is held takes larger steps.
    User.Pass(1s).Press(kbDown, 3).Then([] { EXPECT_EQ(ActiveTrace()->Position(), 21); });
    User.MoveTo(9, 420).Then([] { EXPECT_THAT(TraceNames(), ElementsAre("EOG", "Flow", "EEG")); });
    User.ButtonDown().MoveTo(9, 80).MoveTo(9, 70).ButtonUp().Pass(1s).Press(kbGrayMinus);
    User.Then([&] { EXPECT_NEAR(DrawnHeight(), height + 49, 2); });
    User.Press(kbEsc).Then([&] {
        EXPECT_THAT(TraceNames(), ElementsAre("EEG", "EOG", "Flow"));
        EXPECT_TRUE(User.Pixels() == before);
    });
    RunToEnd();
}

TEST_F(TraceDisplay, TheSpectrumBoxIsPlacedAndGetsItsParameters)
{
    ShowAllSignals().Press(kbCtrlF9).MoveTo(101, 225).Press(kbEsc).Then([] {
        EXPECT_TRUE(ActiveEdfTrace()->Spectrum.Enabled());
        EXPECT_EQ(ActiveEdfTrace()->Spectrum.BoxX, 516);
    });
    User.Press(kbCtrlF9).Drag({101, 225}, {301, 125}).Press(kbEnter);
    Retype("1.5");
    Retype("20").Press(kbEnter).Expect("Set FFT draw parameters").Press(kbShiftTab, 2);
    Retype("2").Press({kbEnter, kbEnter}).Expect("0-50").Then([] {
        const TSpectrumView& spectrum = ActiveEdfTrace()->Spectrum;
        // Width and height are the mouse distances 301 - 101 and 225 - 125. The corner at (101,
        // 125) on the screen is stored as (100, 100), so it does not count from the screen's edge.
        EXPECT_THAT(
            (std::array{spectrum.BoxX, spectrum.BoxY, spectrum.BoxWidth, spectrum.BoxHeight}),
            ElementsAre(100, 100, 200, 100));
        EXPECT_EQ(spectrum.WeightExponent, 2);
        EXPECT_EQ(spectrum.GetScale(), 20);
        EXPECT_FALSE(spectrum.Finish().empty());
    });

    User.Press(kbIns);
    ExpectNotice("OFF").Then([this] { EXPECT_FALSE(User.Shows("0-50")); }).Press(kbIns);
    ExpectNotice("You have switched the FFT").Expect("0-50");
    Command(cmToggleFft).Then([this] { EXPECT_FALSE(User.Shows("0-50")); });
    RunToEnd();
}

} // namespace
} // namespace somniva
