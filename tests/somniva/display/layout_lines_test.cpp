/*
 * Writes the layout of a window as lines of text with Store and reads it back with Load, from
 * sound, altered and shortened text. The fixture's constructor builds an EDF window with a
 * filtered combination of two signals and a plain trace, and keeps its text in `lines`. Replaced
 * alters a copy of that text, and Loaded opens a fresh window on a recording in the sandbox and
 * has it read the text. Storing the loaded window again shows whether anything was lost. Event
 * traces go the same way through an analysis window, after `lines` has been overwritten with that
 * window's text.
 */
#include "tests/somniva/display/windows_fixture.h"

#include <regex>

namespace somniva {
namespace {

std::string LinesOf(const TSignalWindow& window)
{
    dos::TextWriter writer;
    window.Store(writer);
    return writer.Text();
}

class LayoutLines : public WindowsTest {
protected:
    LayoutLines()
    {
        // The signals must be in `recording` before OpenSignals, which writes the file from it.
        recording.Signals = {
            {"C3", 100, fixtures::Sine(5, 40, 100)}, {"A2", 100}, {"Marker", 1, {}, "", 0, 0}};
        OpenSignals();
        Display(60, 62);
        TEdfTrace& eeg = AddTrace({1, -2}, 120);
        eeg.UserLabel = "C3-A2";
        eeg.LabelOptions |= loRefLines;
        eeg.Scale = 0.5;
        eeg.SetCalibrationLabel(10, -250);
        eeg.Filters.emplace_back(ftLowPass).SetParams({100, 1, 25});
        eeg.Filters.emplace_back(ftRectifier);
        eeg.EnableSpectrum(true);
        AddTrace({3}, 200);
        // As while a trace is being composed.
        signals->InsertTrace(std::make_unique<TEdfTrace>(*signals));
        lines = LinesOf(*signals);
    }

    // Gives null when Load refuses the text. The file called `name` must already be in the sandbox
    // and open without fail, because the window is used unchecked.
    template <typename Window = TEdfSignalWindow>
    std::unique_ptr<Window> Loaded(const std::string& text, const std::string& name = EdfName)
    {
        auto window = Window::Open(*this, name, {0, 0, GetMaxX(), -1});
        dos::TextReader reader(text);
        return window->Load(reader) ? std::move(window) : nullptr;
    }

    // Changes the first occurrence. If `old` does not occur, replace throws, so a change that no
    // longer fits the text cannot pass unnoticed.
    std::string Replaced(const std::string& old, const std::string& now) const
    {
        return std::string(lines).replace(lines.find(old), old.size(), now);
    }

    std::string lines;
};

TEST_F(LayoutLines, AnEdfWindowIsWrittenInTheFilesFormAndComesBackTheSame)
{
    // Places are stored as shares of the screen: the window's lower edge 299 / 479 = 0.6242, the
    // margins 20 / 639 = 0.0313 and 620 / 639 = 0.9703, the first trace 120 / 479 = 0.2505. Two
    // traces are expected although the window holds three, since the one without components is
    // left out.
    EXPECT_THAT(std::regex_replace(lines, std::regex("\r\n"), "|"),
                testing::StartsWith(
                    "NIGHT.EDF|0.0188 0.0000 1.0000 0.6242 0.0313 0.9703|60 62|2|"
                    "Combination|C3-A2|59 4|-250       10     uV      |"
                    " 1.00000000000000E+0000  1.00000000000000E+0000|"
                    " 5.00000000000000E-0001 0.2505|1|1 -2 0|"
                    "1  1.00000000000000E+0002  1.00000000000000E+0000  2.50000000000000E+0001|"
                    "12|-1|0.0000 0.1878 0.0668 0.0668|1|0|50| Hz| 1.00000000000000E+0000|"
                    "Marker          ||27 4|200      200      NoCalib|"));
    const auto again = Loaded(lines);
    ASSERT_TRUE(again);
    EXPECT_EQ(LinesOf(*again), lines);
}

TEST_F(LayoutLines, AnotherRecordingTakesThePlaceButKeepsItsPeriodAndItsSampleFrequency)
{
    recording.Signals[0].SamplesPerRecord = recording.Signals[1].SamplesPerRecord = 200;
    fixtures::PutRecording("other.edf", recording);
    const auto other = Loaded(lines, "other.edf");
    ASSERT_TRUE(other);
    // 0.6242 * 479 rounds to 299, so the window takes its stored place. The period 60 to 62 is not
    // taken over, and the low-pass filter gets the new recording's 200 Hz in place of the stored
    // 100.
    EXPECT_EQ(other->Y2, 299);
    EXPECT_EQ(other->StartSeconds, 0);
    EXPECT_THAT(LinesOf(*other), testing::HasSubstr("\n1  2.00000000000000E+0002"));
}

TEST_F(LayoutLines, UnusableLinesAreRefused)
{
    // The recording has three signals, so -4 names none, and signals 1 and 3 differ in their
    // samples per record. Other changes turn the period or the margins round. Line ends around 12
    // and 50 keep the search from hitting digits inside other numbers.
    const std::pair<std::string, std::string> changes[] = {{"Marker", "Another montage"},
                                                           {"1 -2 0", "1 -4 0"},
                                                           {"1 -2 0", "1 3 0"},
                                                           {"\n12\r", "\n15\r"},
                                                           {"-250", "many"},
                                                           {"60 62", "62 60"},
                                                           {"0.6242", "1e30"},
                                                           {"\n50\r", "\n9e99\r"},
                                                           {"0.0313 0.9703", "0.9 0.1"}};
    for (const auto& [old, now] : changes)
        EXPECT_FALSE(Loaded(Replaced(old, now))) << now;
    // Cuts at the start of a line, beginning with empty text. The limit leaves out a cut that
    // would take off nothing but a final empty line, and ends the loop before find runs out of
    // line ends.
    for (std::size_t end = 0; end < lines.size() - 2; end = lines.find('\n', end) + 1)
        EXPECT_FALSE(Loaded(lines.substr(0, end))) << "cut at " << end;
}

// The sanitizers are the judge here.
TEST_F(LayoutLines, WhateverLoadsCanBeDrawnResizedAndLoadedAgain)
{
    const std::regex number("-?[0-9][0-9.E+-]*");
    for (std::sregex_iterator at(lines.begin(), lines.end(), number), end; at != end; ++at) {
        // Among these are the limits of a byte and of a signed 16-bit number, a value below the
        // smallest normal float and one near the largest.
        for (const char* value :
             {"0", "-1", "2", "9", "255", "32767", "1e-40", "-999999", "3e38"}) {
            const auto window =
                Loaded(std::string(lines).replace(at->position(), at->length(), value));
            // A refusal is a good outcome here. What does load has to survive drawing and
            // resizing, and then store text that loads again.
            if (!window)
                continue;
            window->ActiveTrace = window->TraceList().empty() ? nullptr : &*window->TraceList()[0];
            window->SetCursorMode(ckBox);
            window->DrawAll();
            window->SetBounds(0, 0, 639, 479, true);
            window->Redraw();
            EXPECT_TRUE(Loaded(LinesOf(*window))) << value << " at " << at->position();
        }
    }
}

TEST_F(LayoutLines, EventTracesComeBackUpToTheFirstWhoseEventIsMissing)
{
    OpenEvents();
    for (const TEventKind kind :
         {ekStages, ekApneas, ekLimbMovements, ekAnnotations, ekMarkedPeriods})
        events->SwitchScoring("JONES", kind);
    lines = LinesOf(*events);

    const auto again = Loaded<TAnalysisWindow>(lines, ManName);
    ASSERT_TRUE(again);
    EXPECT_EQ(LinesOf(*again), lines);

    // The third of five traces now asks for a scoring by SMITH, which does not exist. Loading
    // still succeeds with the two traces before it, whereas text that breaks off halfway is
    // refused.
    const auto borrowed = Loaded<TAnalysisWindow>(Replaced("3\r\nJONES", "3\r\nSMITH"), ManName);
    ASSERT_TRUE(borrowed);
    EXPECT_EQ(borrowed->TraceList().size(), 2u);
    EXPECT_FALSE(Loaded<TAnalysisWindow>(lines.substr(0, lines.size() / 2), ManName));
}

} // namespace
} // namespace somniva
