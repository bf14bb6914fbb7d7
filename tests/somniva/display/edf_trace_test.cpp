/*
 * Runs signals with known samples through traces in the signals window and compares the draw
 * buffers, calibration and statistics with values worked out by hand. A test fills recording
 * before OpenSignals, adds traces by signal number, counted from 1, and draws. DrawAll reads each
 * record once and feeds it to the traces in turn, while Redraw works without the file. The file
 * fault hook serves to count reads, to fail them or to deliver a key during one.
 */
#include "tests/somniva/display/windows_fixture.h"

#include <numeric>

namespace somniva {
namespace {

using fixtures::Constant;
using fixtures::Sine;

std::vector<int> DrawnValues(const TTrace& trace)
{
    std::vector<int> values;
    for (const TDrawBuffer::Point point : trace.DrawBuffer()->Entries)
        values.push_back(point.Value);
    return values;
}

std::vector<int> Counting(int first, int count)
{
    std::vector<int> values(count);
    std::iota(values.begin(), values.end(), first);
    return values;
}

double SampleNumber(std::int64_t n)
{
    return static_cast<double>(n);
}

// 0.1 uV a step, and 100 uV at 0.
night::Signal WithOffset(double raw, const std::string& unit = "uV")
{
    return {"S", 10, Constant(raw), unit, -104.8, 304.7};
}

using EdfTrace = WindowsTest;

TEST_F(EdfTrace, CombinationsShowTheSignedSumOfThePhysicalValues)
{
    recording.Signals = {WithOffset(500), WithOffset(200), WithOffset(-100)}; // 150, 120, 90 uV
    OpenSignals();
    // A negative number subtracts its signal, offset included. For {1, 2} the raw sum of 700 is 70
    // uV plus two offsets of 100 uV; for {1, -2} the offsets cancel and 300 steps are 30 uV.
    const std::pair<std::vector<int>, float> cases[] = {
        {{1}, 150}, {{-1}, -150}, {{1, -2}, 30}, {{1, 2, -3}, 180}, {{1, 2}, 270}};
    for (const auto& [components, microvolts] : cases) {
        TEdfTrace& trace = AddTrace(components);
        trace.DrawData();
        ASSERT_TRUE(trace.Calibrated);
        EXPECT_NEAR(trace.RawToPhys(trace.DrawnMean()), microvolts, 1e-3);
        EXPECT_EQ(trace.PhysToRaw(microvolts), trace.DrawnMean());
    }
}

TEST_F(EdfTrace, UnlikeOrSenselessCalibrationsLeaveRawValues)
{
    recording.Signals = {WithOffset(0),
                         WithOffset(0, "mV"),
                         {"gain", 10},
                         {"digital", 10, {}, "uV", -1, 1, 5, 5},
                         {"physical", 10, {}, "uV", 1, 1},
                         {"faster", 20}};
    OpenSignals();
    // Different units, different gains, an empty digital range and an empty physical range. DigMin
    // must stay below DigMax even where the signal gives 5 for both.
    for (const std::vector<int>& components : {std::vector{1, -2}, {1, 3}, {4}, {5}}) {
        const TEdfTrace& trace = AddTrace(components);
        EXPECT_FALSE(trace.Calibrated);
        EXPECT_EQ(trace.SignalUnit, "");
        EXPECT_LT(trace.DigMin, trace.DigMax);
        EXPECT_EQ(trace.ValueToY(30), 70);
    }
    // No component, a number past the six signals, two sample rates, and a number whose negation
    // overflows an int.
    for (const std::vector<int>& refused : {std::vector<int>{}, {7}, {1, 6}, {INT_MIN}})
        EXPECT_FALSE(signals->ActiveEdfTrace()->SetComponents(refused));
}

TEST_F(EdfTrace, LargeSumsAreLimitedAndKeepTheirSign)
{
    recording.Signals = {{"A", 10, Constant(30000), "uV", -1, 1, -32768, 32767},
                         {"B", 10, Constant(-32768), "uV", -1, 1, -32768, 32767}};
    OpenSignals();
    // The limit applies to the finished sum: 30000 + 30000 - 32768 = 27232, where limiting after
    // the second term would give -1. The lower limit is -32767, not -32768.
    const std::pair<std::vector<int>, int> cases[] = {
        {{1, -2}, 32767}, {{2, -1}, -32767}, {{-2}, 32767}, {{1, 1, 2}, 27232}};
    for (const auto& [components, drawn] : cases) {
        AddTrace(components).DrawData();
        EXPECT_EQ(signals->ActiveTrace->DrawnMean(), drawn);
    }
}

TEST_F(EdfTrace, APageHoldsExactlyItsSamplesAndStopsWhereTheFileEnds)
{
    recording = {.Signals = {{"slow", 100, SampleNumber}}, .Records = 4, .RecordSeconds = 30};
    OpenSignals();
    const TEdfTrace& trace = AddTrace({1});

    // With 100 samples in 30 s, second 15 is sample 50 and 90 s hold 300 samples, so the page
    // begins and ends in the middle of a record.
    Display(15, 105);
    signals->DrawAll();
    EXPECT_EQ(DrawnValues(trace), Counting(50, 300));

    Display(90, 150);
    signals->DrawAll();
    EXPECT_EQ(DrawnValues(trace), Counting(300, 100));
    // The file ends at 120 s, halfway through the page, and the time scale stays that of the whole
    // page.
    EXPECT_NEAR(trace.DrawBuffer()->Entries.back().X, 320, 2);

    Display(120, 150);
    signals->DrawAll();
    signals->Redraw();
    EXPECT_THAT(DrawnValues(trace), testing::IsEmpty());

    // A window that follows a file which started earlier.
    Display(-15, 15);
    signals->DrawAll();
    EXPECT_EQ(DrawnValues(trace), Counting(0, 50));
    // Second 0 is at the middle of the page, and the point of sample 0 lies half a sample's width
    // further on.
    EXPECT_NEAR(trace.DrawBuffer()->Entries.front().X, 323, 1);
}

TEST_F(EdfTrace, ARecordThatCannotBeReadEndsThePage)
{
    recording.Signals = {{"ramp", 10, SampleNumber}};
    OpenSignals();
    TEdfTrace& trace = AddTrace({1});
    trace.LabelOptions |= loRefLines;
    int reads = 0;
    host::SetFileFault([&](auto, auto&) { return ++reads > 3 ? EIO : 0; });
    signals->DrawAll();
    EXPECT_EQ(DrawnValues(trace), Counting(0, 30));
    EXPECT_FALSE(trace.Stats.Complete);
}

TEST_F(EdfTrace, EachRecordIsReadOnceAndRedrawingReadsNone)
{
    recording.Signals = {{"A", 100, Sine(3, 40, 100)}, {"B", 1, SampleNumber}, {"none", 0}};
    OpenSignals();
    for (const int signal : {1, 2, 3})
        AddTrace({signal}, 60 * signal);
    int reads = 0;
    host::SetFileFault([&](auto, auto&) { return ++reads, 0; });

    signals->DrawAll();
    const graphics::Image fromFile = screen.Pixels();
    signals->Redraw();
    // One read for each of the 30 records, though three traces are drawn from them.
    EXPECT_EQ(reads, 30);
    EXPECT_TRUE(screen.Pixels() == fromFile);
}

TEST_F(EdfTrace, EscAbandonsThePageAndNoOtherKeyIsLost)
{
    recording.Signals = {{"ramp", 10, SampleNumber}};
    OpenSignals();
    TEdfTrace& trace = AddTrace({1});

    screen.Type("a").Press(kbEsc).TypeAhead();
    signals->DrawAll();
    // Esc is found behind the a, after the first record, and is used up. The a goes back to the
    // queue, ahead of what is typed later.
    EXPECT_EQ(DrawnValues(trace), Counting(0, 10));
    trace.DrawData();
    EXPECT_EQ(DrawnValues(trace), Counting(0, 300));

    screen.Type("bcdefghijklmn").TypeAhead();
    signals->DrawAll();
    std::string typed;
    while (EventPending())
        typed += GetEventQueued().CharCode();
    EXPECT_EQ(typed, "abcdefghijklmn");
}

// An Esc that the drawing takes is gone, so it cannot open the menu when the page is done.
TEST_F(EdfTrace, EscIsLookedForAfterEveryRecordUpToTheLast)
{
    recording.Signals = {{"ramp", 10, SampleNumber}};
    OpenSignals();
    const TEdfTrace& first = AddTrace({1}, 50);
    const TEdfTrace& second = AddTrace({1}, 150);

    Display(0, 1);
    screen.Press(kbEsc).TypeAhead();
    signals->DrawAll();
    EXPECT_EQ(DrawnValues(first), Counting(0, 10));
    EXPECT_THAT(DrawnValues(second), testing::IsEmpty());
    EXPECT_FALSE(EventPending());

    // Pressed while the page's last record is read.
    Display(1, 4);
    int reads = 0;
    host::SetFileFault([&](host::FileOperation operation, auto&) {
        if (operation == host::FileOperation::Read && ++reads == 3)
            input::DeliverKey(kbEsc);
        return 0;
    });
    signals->DrawAll();
    EXPECT_EQ(reads, 3);
    // When the Esc is found, the third record has reached the first trace but not the second,
    // which therefore ends ten samples earlier.
    EXPECT_EQ(DrawnValues(first), Counting(10, 30));
    EXPECT_EQ(DrawnValues(second), Counting(10, 20));
    EXPECT_FALSE(EventPending());
}

TEST_F(EdfTrace, FiltersChangeOnlyTheirOwnTraceAndOnlyWhileTheyAreOn)
{
    recording.Signals = {{"A", 10, Constant(-40)}};
    OpenSignals();
    TEdfTrace& rectified = AddTrace({1}, 50);
    rectified.Filters.emplace_back(ftRectifier);
    rectified.SetCalibrationLabel(30, -30);
    const TEdfTrace& plain = AddTrace({1}, 150);
    signals->DrawAll();
    // Both traces draw signal 1, so the rectifier must not alter the samples that the other trace
    // gets.
    EXPECT_EQ(rectified.DrawnMean(), 40);
    EXPECT_EQ(plain.DrawnMean(), -40);
    EXPECT_TRUE(screen.Shows("A*"));

    signals->SetFiltersOn(false);
    signals->DrawAll();
    EXPECT_EQ(rectified.DrawnMean(), -40);
}

TEST_F(EdfTrace, ThresholdAreasAreFreeOfTheCalibrationsOffset)
{
    // 10 s each of 94, 100 and 107 uV.
    recording.Signals = {WithOffset(0)};
    recording.Signals[0].Sample = [](std::int64_t n) { return n < 100 ? -60 : n < 200 ? 0 : 70; };
    OpenSignals();
    TEdfTrace& trace = AddTrace({1});
    trace.LabelOptions |= loRefLines;
    trace.SetCalibrationLabel(105, 95);
    trace.DrawData();

    const TThresholdStats& stats = trace.Stats;
    EXPECT_TRUE(stats.Complete);
    EXPECT_THAT((std::array{stats.CountBelow, stats.CountBetween, stats.CountAbove}),
                testing::Each(100));
    // An area is the distance from the threshold times the seconds: (95 - 94) * 10, (100 - 95) *
    // 10 and (107 - 105) * 10.
    EXPECT_NEAR(stats.AreaBelow, 10, 1e-6);
    EXPECT_NEAR(stats.AreaBetween, 50, 1e-6);
    EXPECT_NEAR(stats.AreaAbove, 20, 1e-6);

    // Moving the trace leaves the thresholds alone, so the statistics stay valid; new thresholds
    // make them incomplete until the next drawing.
    trace.SetPosition(50);
    EXPECT_TRUE(stats.Complete);
    trace.SetCalibrationLabel(5000, -5000);
    EXPECT_FALSE(stats.Complete);
    trace.DrawData();
    EXPECT_EQ(stats.CountBetween, 300);
}

TEST_F(EdfTrace, TheSpectrumPeaksAtTheSignalsFrequencyAndIsWeighted)
{
    recording.Signals = {{"A", 256, Sine(16, 100, 256)}, {"flat", 10, Constant(700)}};
    OpenSignals();
    TEdfTrace& trace = AddTrace({1});
    trace.EnableSpectrum(true);
    EXPECT_THAT(trace.Spectrum.Finish(), testing::IsEmpty());
    TEdfTrace& flat = AddTrace({2});
    flat.EnableSpectrum(true);
    trace.Spectrum.BoxX = 1000;
    signals->DrawAll();

    const std::vector<float> plain = trace.Spectrum.Finish();
    // Blocks of 256 samples at 256 Hz make bins of 1 Hz, so the 16 Hz sine is in bin 16.
    EXPECT_EQ(std::ranges::max_element(plain) - plain.begin(), 16);
    trace.Spectrum.WeightExponent = 1;
    EXPECT_FLOAT_EQ(trace.Spectrum.Finish()[16], plain[16] / 2);
    // Even bin 0 is zero for a constant 700, so the mean level does not count.
    EXPECT_THAT(flat.Spectrum.Finish(), testing::AllOf(testing::SizeIs(129), testing::Each(0)));
    EXPECT_EQ(trace.Spectrum.BoxX + trace.Spectrum.BoxWidth, signals->Inner.Width() - 1);
}

TEST_F(EdfTrace, ALabelIsLegibleHoweverShortItsBar)
{
    OpenSignals();
    TEdfTrace& trace = AddTrace({1});
    for (const int rows : {-40, -4, 0, 8, 16, 24, 30, 60}) {
        // Makes the bar from 55.55 to -55.55 uV as high as rows says; a negative number turns it
        // upside down and 0 leaves no height. The blank before 55.55 below keeps that text from
        // matching inside -55.55.
        trace.Scale = rows / 2.0f / trace.PhysToRaw(55.55f);
        trace.SetCalibrationLabel(55.55f, -55.55f);
        signals->DrawAll();
        EXPECT_TRUE(screen.Shows(" 55.55 uV") && screen.Shows("-55.55 uV") && screen.Shows("EEG"))
            << rows;
    }
}

} // namespace
} // namespace somniva
