/*
 * Checks how heights are shared among windows and how a layout file is written, read back,
 * borrowed and refused. Several tests run the program once through MakeLayout to get a sound file,
 * change its text with Replaced and hand the result to Borrow, which reads it in the running
 * program. A Run that ends with Alt-X saves the layout in ParFile, and the next Run in the same
 * test starts from it.
 */
#include "platform/dos/files.h"
#include "somniva/display/traces/edf_trace.h"
#include "somniva/shell/layout/activation.h"
#include "somniva/shell/layout/height_sharing.h"
#include "somniva/shell/layout/layout_file.h"
#include "somniva/shell/layout/screen_layout.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/shell/timing/synchronisation.h"
#include "somniva/support/disk.h"
#include "tests/fixtures/shell/whole_program.h"

#include <gmock/gmock.h>

#include <regex>

namespace somniva {
namespace {

using fixtures::FileBytes;
using fixtures::PutFile;
using testing::StartsWith;

TEST(HeightSharing, WindowsFillTheRowsDownToTheirLeastHeights)
{
    // A claim holds the present height, the least height and whether the window should keep its
    // height. 100 and 300 in 800 rows grow in proportion to 200 and 600. In 350 rows the marked
    // 300 stays and the other gets 50, but if that one needs 60 the marked one yields to 290. 50,
    // 100 and 850 in 200 rows would become 10, 20 and 170, so two are raised to 40 and the last
    // gets 120. One row less than the sum of the least heights gives no result.
    const struct {
        std::vector<THeightClaim> Claims;
        int Rows;
        std::vector<double> Heights;
    } cases[] = {
        {{{100, 40}, {300, 40}}, 800, {200, 600}},
        {{{100, 40}, {300, 40, true}}, 350, {50, 300}},
        {{{100, 60}, {300, 40, true}}, 350, {60, 290}},
        {{{50, 40}, {100, 40}, {850, 40}}, 200, {40, 40, 120}},
        {{{40, 40}, {100, 40}}, 300, {40, 260}},
        {{{10, 40, true}}, 455, {455}},
        {{{100, 40}}, 39, {}},
        {{{100, 40}, {100, 40, true}}, 79, {}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(ShareHeights(c.Claims, c.Rows).value_or(std::vector<double>{}),
                    testing::Pointwise(testing::DoubleNear(1e-6), c.Heights));
}

class Layout : public fixtures::WholeProgram {
protected:
    // An EDF window with three traces on 600-660 s, and below it a hypnogram.
    std::string MakeLayout()
    {
        AddWindow();
        Command(cmAddAllSignals);
        ShowPage(600, 60);
        StartScoring(kbF5, "1").Type("2").Press(kbAltX);
        EXPECT_EQ(Run(), 0);
        return FileBytes(ParFile);
    }

    fixtures::ScriptedScreen& Borrow(const std::string& text)
    {
        // The text is copied, because the step runs later, when the caller's string may be gone.
        return User.Then([text] {
            PutFile("OTHER.PAR", text);
            ReadLayoutFile("OTHER.PAR");
        });
    }

    // Changes the first match only. The comparison reports a pattern that matches nothing, which
    // would otherwise test the sound file unnoticed.
    static std::string Replaced(const std::string& text, const char* pattern, const char* by)
    {
        const std::string changed = std::regex_replace(text, std::regex(pattern), by,
                                                       std::regex_constants::format_first_only);
        EXPECT_NE(changed, text) << pattern;
        return changed;
    }
};

TEST_F(Layout, ComesBackAsItWasLeftHoweverOftenAndWhateverTheDirectoriesAreCalled)
{
    fixtures::PutRecording("data/v1.2/j.mann/night.edf", Night);
    AddWindow();
    Command(cmAddAllSignals);
    StartScoring(kbF6, "1");
    AddWindow("data/v1.2/j.mann/night.edf");
    Command(cmEndAnalysis).Then([] {
        SyncSettings.Entries[1] = {25, 10};
        SetActiveWindow(&WindowList[0], Redraw::Yes);
    });
    ShowPage(600, 60).Press(kbAltX);
    ASSERT_EQ(Run(), 0);
    const std::string written = FileBytes(ParFile);
    // The synchronisation line holds the mode 0 and ten pairs, of which the second is the 25 and
    // 10 set above. 7200 is the two hours from 23:00 to 01:00 in seconds.
    EXPECT_THAT(written, testing::HasSubstr("\r\n07.Mar.2023 23:00:00\r\n08.Mar.2023 01:00:00\r\n"
                                            "7200\r\n0 100 0 25 10 100 0 100 0 100 0 100 0 100 0 "
                                            "100 0 100 0 100 0\r\n.EDF\r\n"));

    // Each start reads what the last one wrote and has to write the same bytes, so a small shift
    // on reading or writing would show.
    for (int start = 0; start < 3; ++start) {
        User.Then([] {
            ASSERT_EQ(WindowList.Count(), 3);
            EXPECT_EQ(ActiveWindow, &WindowList[0]);
            EXPECT_EQ(ActiveWindow->ActiveTrace, ActiveWindow->TraceList().at(0).get());
            EXPECT_EQ(WindowList[2].Y2, WindowAreaBottom());
        });
        User.Press(kbAltX);
        ASSERT_EQ(Run(), 0);
        EXPECT_EQ(FileBytes(ParFile), written);
    }
}

TEST_F(Layout, SectionsFindTheirFilesByExtension)
{
    const std::string sound = MakeLayout();
    // The header ends before .EDF, and the text from there up to .MAN is one recording section,
    // repeated here once more often than the ten windows that may open.
    const std::size_t first = sound.find("\n.EDF\r") + 1;
    std::string eleven = sound.substr(0, first);
    for (int i = 0; i < 11; ++i)
        eleven += sound.substr(first, sound.find("\n.MAN\r") + 1 - first);

    const auto expectWindows = [&](int count, int firstStart) {
        User.Then([=] {
            EXPECT_EQ(WindowList.Count(), count);
            EXPECT_EQ(WindowList[0].StartSeconds, firstStart);
        });
    };
    // No recording has the extension .E02, so just the hypnogram opens. In the next text the
    // extension after the last dot still finds the recording. With another file name the window
    // opens but does not take over the page at 600 s. A header without sections leaves the ten
    // windows as they are.
    Borrow(Replaced(sound, "\n\\.EDF", "\n.E02"));
    expectWindows(1, 0);
    Borrow(Replaced(sound, "\n\\.EDF", "\n.2\\DATA\\NIGHT.EDF"));
    expectWindows(2, 600);
    Borrow(Replaced(sound, "NIGHT\\.EDF", "NAP.EDF"));
    expectWindows(2, 0);
    Borrow(eleven);
    expectWindows(10, 600);
    Borrow(sound.substr(0, first));
    expectWindows(10, 600);
    User.Press(kbAltX);
    EXPECT_EQ(Run(), 0);
}

TEST_F(Layout, TracesSpreadOverTheRoomOfAWindowThatIsLeftOut)
{
    const std::string sound = MakeLayout();
    const auto lowestTraceShare = [] {
        const TSignalWindow& window = WindowList[0];
        // A share of the window's height, because the height itself changes when the hypnogram is
        // left out.
        return double(window.TraceList().back()->Position()) / (window.Inner.Y2 - window.Inner.Y1);
    };
    double share = 0;
    User.Then([&] { share = lowestTraceShare(); });
    Borrow(Replaced(sound, "\n\\.MAN", "\n.E02")).Then([&] {
        ASSERT_EQ(WindowList.Count(), 1);
        EXPECT_NEAR(lowestTraceShare(), share, 0.01);
    });
    User.Press(kbAltX);
    EXPECT_EQ(Run(), 0);
}

TEST_F(Layout, BorrowingKeepsEveryScoringWhetherTheFileCanBeReadOrNot)
{
    const std::string sound = MakeLayout();
    StartScoring(kbF5, "1").Press(kbRight).Type("3");
    Borrow(sound).Then([] { EXPECT_EQ(ScoringMode(), ekNone); });
    StartScoring(kbF5, "12").Type("4");

    // In turn: an empty file, a long line of bytes that are no text, a file cut short, one that
    // stops after the .MAN line, mode 3, 101 percent, a word for a number, a page end far out of
    // range and an added line.
    for (const std::string& broken :
         {std::string(), std::string(3000, '\xFF') + '\n', sound.substr(0, sound.size() - 4),
          sound.substr(0, sound.find("\n.MAN\r") + 7), Replaced(sound, "\n0 100 0", "\n3 100 0"),
          Replaced(sound, "\n0 100 0", "\n0 101 0"), Replaced(sound, "\n0 100 0", "\n2 ten 0"),
          Replaced(sound, "\n600 660", "\n600 1e99"),
          Replaced(sound, "\n1 0\r\n", "\n1 0\r\n77 1 1\r\n")}) {
        Borrow(broken).Expect("Unable to read PAR file.").Press(kbEnter).Then([] {
            EXPECT_EQ(SyncSettings.Mode, syFree);
            EXPECT_EQ(EventWindow()->TraceList().size(), 2u);
        });
    }
    // The 4 was typed before the broken files were read, and R goes on the next page. Each key
    // fills two entries, hence 44RR.
    StartScoring(kbF5, "12").Press(kbRight).Type("R").Press(kbAltX);
    ASSERT_EQ(Run(), 0);

    const auto stagesOf = [](const char* label) {
        return std::string(fixtures::SavedScoring<TStageBlock>(ManFile, label).Stages().substr(19));
    };
    EXPECT_THAT(stagesOf("Scorer_1 "), StartsWith(" 2233 "));
    EXPECT_THAT(stagesOf("Scorer_12"), StartsWith(" 44RR "));
}

TEST_F(Layout, OneWarningSaysThatFiltersWhichDoNotSuitTheSignalsWereLeftOut)
{
    const std::string sound = MakeLayout();
    // Low-pass filters at 400 Hz and 2 Hz for recordings of 1000 Hz and 200 Hz, on every trace.
    const std::string filtered = std::regex_replace(sound, std::regex(" 0\r\n-1\r\n"),
                                                    " 0\r\n1 1000 1 400\r\n1 200 1 2\r\n-1\r\n");
    ASSERT_NE(filtered, sound);
    // Enter has closed one warning for three traces, so a second would still be on the screen. Of
    // the two filters on each trace, the one with the trace's own sample frequency remains.
    const auto expectNoWarning = [this] {
        EXPECT_FALSE(User.Shows("do not suit"));
        for (const auto& trace : WindowList[0].TraceList()) {
            const auto& filters = static_cast<const TEdfTrace&>(*trace).Filters;
            ASSERT_EQ(filters.size(), 1u);
            EXPECT_EQ(filters[0].GetParams()[fpSampleFrequency], trace->SampleFrequency);
        }
    };

    Borrow(filtered).Expect("Filters that do not suit the sample-frequency").Press(kbEnter);
    User.Then(expectNoWarning);
    Borrow(sound).Then([this] { EXPECT_FALSE(User.Shows("do not suit")); }).Press(kbAltX);
    ASSERT_EQ(Run(), 0);

    PutFile(ParFile, filtered);
    User.Expect("Filters that do not suit the sample-frequency").Press(kbEnter);
    User.Then(expectNoWarning).Press(kbAltX);
    EXPECT_EQ(Run(), 0);
}

TEST_F(Layout, ASpectrumBoxThatAGrowingWindowTookFarAwayLeavesALayoutThatReads)
{
    AddWindow();
    Command(cmAddAllSignals).Then([] {
        TSignalWindow& window = WindowList[0];
        const int bottom = window.Y2;
        window.SetBounds(window.X1, window.Y1, window.X2, window.Y1 + 20, false);
        // The box is placed while the window has 21 rows and moves out when the window grows
        // again, past the limit of 100 times GetMaxY() that it has after the next start.
        ActiveEdfTrace()->Spectrum.BoxY = 99 * GetMaxY();
        window.SetBounds(window.X1, window.Y1, window.X2, bottom, true);
        EXPECT_GT(ActiveEdfTrace()->Spectrum.BoxY, 100 * GetMaxY());
    });
    User.Press(kbAltX);
    ASSERT_EQ(Run(), 0);

    User.Then([this] {
        EXPECT_FALSE(User.Shows("Unable to read PAR file"));
        ASSERT_EQ(WindowList.Count(), 1);
        EXPECT_EQ(ActiveEdfTrace()->Spectrum.BoxY, 100 * GetMaxY());
    });
    User.Press(kbAltX);
    EXPECT_EQ(Run(), 0);
}

TEST_F(Layout, WindowsWithOneTopEdgeAreAllKeptAndStacked)
{
    AddWindow();
    StartScoring(kbF5, "1").Then([] {
        EventWindow()->SetBounds(0, ActiveWindow->Y1, GetMaxX(), ActiveWindow->Y1 + 99, true);
        LayoutWindows(EventWindow());
        ASSERT_EQ(WindowList.Count(), 2);
        EXPECT_EQ(WindowList[0].Y1, WindowAreaTop());
        EXPECT_EQ(WindowList[1].Y1, WindowList[0].Y2 + 1);
        // The event window was given the rows Y1 to Y1 + 99. It keeps these 100 rows at the
        // bottom, and the recording gets the rest.
        EXPECT_EQ(WindowList[1].Y1, WindowAreaBottom() - 99);
    });
    User.Press(kbAltX);
    EXPECT_EQ(Run(), 0);
}

TEST_F(Layout, AWarningSaysWhenTheWindowsDoNotFit)
{
    Configure("GMode = 0"); // 200 rows
    for (int i = 0; i < 5; ++i)
        AddWindow();
    User.Expect("Insufficient screen resolution").Press({kbEnter, kbAltX});
    EXPECT_EQ(Run(), 0);
}

} // namespace
} // namespace somniva
