/*
 * Checks the geometry, the bars, the cursor shapes and the readout of the signal window, mostly
 * against pixels or texts on the scripted screen. The fixture opens the window over a recording
 * that starts at 23:00:00, and the tests set page, traces and cursor mode themselves. Drawing is
 * called directly, except where the readout needs mouse and clock and goes through Play. The
 * functions that format the readout are also tested alone, without a window.
 */
#include "somniva/display/windows/readout_texts.h"
#include "tests/somniva/display/windows_fixture.h"

namespace somniva {
namespace {

using namespace std::chrono_literals;

using SignalWindow = WindowsTest;

TEST_F(SignalWindow, ResizingKeepsSharesAndTheLeastSize)
{
    recording.Signals.push_back({"uncalibrated", 10, {}, "", 0, 0});
    OpenSignals();
    signals->SetBounds(0, 0, 602, 225, false);
    ASSERT_TRUE(signals->SetMargins(100, 580));
    // Margins that leave no width between them are refused.
    EXPECT_FALSE(signals->SetMargins(100, 100));
    TEdfTrace& upper = AddTrace({1}, 100);
    upper.SetCalibrationLabel(10, -10);
    upper.Spectrum.BoxHeight = 40;
    const TEdfTrace& lower = AddTrace({2}, 120);
    signals->DrawAll();

    signals->SetBounds(0, 0, 452, 325, true);
    // The margins scale with the width: 100 * 452 / 602 gives 75, and 580 gives 435. The positions
    // 100 and 120 and the box height 40 grow by 1.5, as the inner height goes from 200 to 300
    // rows. The calibration lines stay 10 rows from their trace, and without calibration UpperY is
    // the position itself.
    EXPECT_EQ(std::tuple(signals->DataLeft, signals->DataRight), std::tuple(75, 435));
    EXPECT_EQ(std::tuple(upper.Position(), upper.UpperY, upper.LowerY), std::tuple(150, 140, 160));
    EXPECT_EQ(std::tuple(lower.Position(), lower.UpperY), std::tuple(180, 180));
    EXPECT_EQ(upper.Spectrum.BoxHeight, 60);
    EXPECT_EQ(upper.DrawBuffer(), nullptr);

    // Asks for 11 by 11 pixels and gets 432 by 40. As that would pass the screen's right edge, the
    // window moves left to end at 639.
    signals->SetBounds(600, 50, 610, 60, false);
    EXPECT_EQ((TRect{signals->X1, signals->Y1, signals->X2, signals->Y2}),
              (TRect{208, 50, 639, 89}));
}

TEST_F(SignalWindow, TracesStayInOrderAndAFreedOneIsNotActive)
{
    OpenSignals();
    TEdfTrace& first = AddTrace({1}, 50);
    TEdfTrace& second = AddTrace({1}, 100);
    first.SetPosition(100);
    EXPECT_EQ(signals->IndexOf(&first), 1);
    EXPECT_EQ(signals->ActiveTrace, &second);
    // AddTrace made `second` the active trace. Freeing it has to clear ActiveTrace, or that would
    // point at a deleted object, and `second` must not be used afterwards.
    signals->FreeTrace(&second);
    EXPECT_EQ(signals->ActiveTrace, nullptr);
}

TEST_F(SignalWindow, BarsShowThePeriodAndTheHours)
{
    OpenSignals();
    Display(1800, 9000);
    signals->DrawAll();
    for (const char* text :
         {"ynthetic recording", "NIGHT.EDF", "07.Mar.2023 23:30:00", "08.Mar.2023 01:30:00"})
        EXPECT_TRUE(screen.Shows(text)) << text;

    // Two hours on 600 columns are 12 s a column. Midnight is 1800 s into the page, at column 150
    // + 20 = 170, and is three columns wide. One o'clock is at 450 + 20 = 470 and has a single
    // column.
    std::vector<int> ticks;
    for (int x = signals->Inner.X1; x <= signals->Inner.X2; ++x) {
        if (Screen().GetPixel(x, signals->Inner.Y2 - 5) == graphics::White)
            ticks.push_back(x - signals->Inner.X1);
    }
    EXPECT_THAT(ticks, testing::ElementsAre(169, 170, 171, 470));
}

TEST_F(SignalWindow, XorShapesLeaveNoTracesWhateverIsDrawnMeanwhile)
{
    OpenSignals();
    OpenEvents({{"JONES", TApneaBlock{{1, 25, akMixed}}}});
    AddTrace({1});
    events->SwitchScoring("JONES", ekApneas);
    signals->DrawAll();
    const graphics::Image clean = screen.Pixels();

    // XOR shapes vanish when drawn a second time over unchanged pixels. Drawing beneath them
    // without lifting them first would leave remains, so the window is redrawn in several ways
    // while they are up.
    signals->SetCursorMode(ckApneaPair);
    signals->SetSyncMarkers(10, 50);
    signals->DrawAll();
    signals->DrawOverlays();
    signals->ActiveTrace->DrawAll();
    signals->DrawTraceLabels();
    // Without this, the last comparison would also pass if the shapes had not appeared at all.
    EXPECT_FALSE(screen.Pixels() == clean);
    signals->EraseSyncMarkers();
    signals->SetCursorMode(ckNone);
    EXPECT_TRUE(screen.Pixels() == clean);
}

TEST_F(SignalWindow, TheReadoutWaitsForTheMouseToRestAndMeasuresADrag)
{
    OpenSignals();
    AddTrace({1}).Scale = 2;
    // The trace lies on row 100 and has two rows to the microvolt, so 40 rows above it read 20 uV.
    // The drag goes 10 rows higher and 4.5 s further, hence 5 uV and 04.50.
    const int zeroRow = signals->Inner.Y1 + 100;
    signals->ReadoutOn = true;
    signals->SetCursorMode(ckCrossHair);
    signals->ReadoutDue = GetBiosTicks();

    screen.MoveTo(At(12).X, zeroRow - 40).Then([&] { EXPECT_FALSE(screen.Shows("X=23:00:12")); });
    screen.Pass(300ms).Expect("X=23:00:12").Expect("Y=20.000 uV");
    screen.ButtonDown().MoveTo(At(16.5).X, zeroRow - 50).Pass(300ms);
    screen.Expect("dX=04.50").Expect("dY=5.0000 uV");
    Play();
}

TEST(ReadoutTexts, SpansNameEveryUnitBelowTheLargest)
{
    // Sixty seconds are still written as seconds, and minutes appear above that. The sign is
    // dropped, and shorter texts are padded to the 11 characters of the longest.
    const std::pair<Extended, const char*> cases[] = {{4.5, "dX=04.50   "},  {-4.5, "dX=04.50   "},
                                                      {60, "dX=60.00   "},   {75, "dX=01:15   "},
                                                      {3610, "dX=01:00:10"}, {3660, "dX=01:01:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(SpanReadout(seconds, 28800), text);
    EXPECT_EQ(SpanReadout(2 * 86400 + 5, 3 * 86400), "dX=2:00:00:05       ");
}

TEST(ReadoutTexts, ValuesKeepTheirDigits)
{
    // The number fills six characters, so a minus sign costs one decimal. Blanks after the unit
    // are dropped.
    const std::pair<double, const char*> cases[] = {{12.5, " Y=12.500 mV"},
                                                    {-12.5, " Y=-12.50 mV"},
                                                    {0, " Y=     0 mV"},
                                                    {0.05, " Y=0.0500 mV"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ValueReadout(" Y=", value, "mV  "), text);
}

} // namespace
} // namespace somniva
