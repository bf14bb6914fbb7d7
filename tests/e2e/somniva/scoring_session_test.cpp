/*
 * Works the program as a scorer would, with keys and mouse on a virtual display, and finds its way
 * by reading text from screenshots. Start or TakeWindow must come first, because pictures and
 * clicks are relative to the window found there. Helpers such as StartScoring, DragOver and Answer
 * then carry out the scoring, and End closes the program. After that the tests read the saved
 * event file or start the program again to see what was kept.
 */
#include "platform/dos/files.h"
#include "somniva/support/disk.h"
#include "tests/fixtures/e2e/terminal.h"
#include "tests/fixtures/e2e/virtual_display.h"
#include "tests/fixtures/e2e/wait.h"
#include "tests/fixtures/screen/screen_reading.h"
#include "tests/fixtures/shell/sleep_lab.h"

#include <gmock/gmock.h>

#include <csignal>
#include <map>
#include <stdexcept>

namespace fixtures {
namespace {

using namespace somniva;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The real program in a real window. Each step waits until the screen shows that it has arrived.
class RealSomniva : public testing::Test, public SleepLab {
protected:
    explicit RealSomniva(int width = 800, int height = 600) : display(Box, width, height) {}

    // May be called again after End: emplace replaces the finished process with a new one.
    void Start()
    {
        program.emplace(CommandLine{BuiltProgram("somniva"), "night", Box.Path("data")});
        TakeWindow();
    }

    void TakeWindow()
    {
        // Must be set before Await, which cuts its pictures out at this place. Without a window
        // value() throws.
        window = display.WaitForWindow("SOMNIVA").value();
        Await("Recorded period in NIGHT");
    }

    void End()
    {
        display.Press({"alt+x"});
        EXPECT_EQ(program->Wait(), 0) << program->Output() << program->Errors();
    }

    // Cuts the window out of a screenshot, row by row, and numbers the colours in the order they
    // first appear: pixels of colours A, B, A become 0, 1, 0. The numbers are therefore not those
    // of the program's palette. They are eight bits wide, so a window may show at most 256
    // different colours.
    graphics::Image Picture() const
    {
        const Screenshot shot = display.Capture();
        graphics::Image picture{window.Width, window.Height, {}};
        std::map<std::uint32_t, std::uint8_t> numbers;
        for (int y = window.Y; y < window.Y + window.Height; ++y) {
            for (int x = window.X; x < window.X + window.Width; ++x)
                picture.Pixels.push_back(
                    numbers.emplace(shot.At(x, y), numbers.size()).first->second);
        }
        return picture;
    }

    // Takes new pictures until the text is found and returns its place within the window. It
    // throws on a timeout, since a failure in a helper must stop the whole test, and lists the
    // texts then visible.
    graphics::Rect Await(const std::string& text) const
    {
        std::optional<graphics::Rect> place;
        if (!WaitUntil([&] { return (place = FindText(Picture(), text)).has_value(); }))
            throw std::runtime_error("'" + text + "' is not among:\n" + ReadTexts(Picture(), 1));
        return *place;
    }

    void AwaitGone(const std::string& text) const
    {
        ASSERT_TRUE(WaitUntil([&] { return !FindText(Picture(), text); })) << text;
    }

    void ClickOn(const std::string& text) const
    {
        const graphics::Point middle = Await(text).Centre();
        // Text is found in window coordinates, the mouse moves in those of the display: a centre
        // of 100, 50 in a window at 20, 30 is clicked at 120, 80.
        display.Click(window.X + middle.X, window.Y + middle.Y);
    }

    void ShowAllSignals() const
    {
        display.Press({"alt+a"});
        Await("Select file");
        // Sent after the file dialog has appeared, so that no key reaches the main window too
        // early.
        display.Press({"alt+o", "ctrl+F3", "Escape"});
        for (const char* item : {"Layout", "Change/Add active signal", "Add all file signals"})
            ClickOn(item);
        Await("Flow");
    }

    // First types the scorer's name, as at the start of a run; Same goes on with the name given
    // before and needs one Return less.
    enum class Who { First, Same };

    // On a run's first use of a mode, which shows its help.
    void StartScoring(const std::string& key, const std::string& scorer, Who who,
                      const std::string& title) const
    {
        display.Press({key});
        if (who == Who::First) {
            display.Type(scorer);
            display.Press({"Return"});
        }
        display.Press({"Return"});
        Await("Help: ");
        display.Press({"Return"});
        Await(title + " by Scorer_" + scorer);
    }

    // Seconds of a page of one minute.
    void PointAt(double second) const
    {
        // 633 pixels stand for 60 s, after a margin of 4: second 20 is at 211 + 4 = 215 from the
        // window's left edge.
        display.MoveMouse(window.X + 4 + Round(second * 633 / 60), window.Y + 100);
    }

    // Equal ends make a plain click, as for annotations.
    void DragOver(double from, double to) const
    {
        PointAt(from);
        display.Xdotool({"mousedown", "1"});
        PointAt(to);
        display.Xdotool({"mouseup", "1"});
    }

    void Answer(const std::string& dialog, const std::vector<std::string>& keys) const
    {
        Await(dialog);
        display.Press(keys);
        // The next key would otherwise go to the closing dialog.
        AwaitGone(dialog);
    }

    // All on the first minute.
    void ScoreEveryKind(const std::string& scorer, const std::string& stage, double at) const
    {
        StartScoring("F5", scorer, Who::First, "R&K staging");
        display.Type(stage);

        StartScoring("F6", scorer, Who::Same, "Apnea scoring");
        DragOver(at, at + 15);
        Answer("Apnea Type", {"alt+c"});

        StartScoring("F7", scorer, Who::Same, "LM scoring");
        DragOver(at + 1, at + 3);
        Answer("Limb Movement Type", {"KP_Add"});

        StartScoring("alt+F5", scorer, Who::Same, "Marking periods");
        DragOver(at + 2, at + 7);

        StartScoring("F8", scorer, Who::Same, "Annotating");
        DragOver(at + 3, at + 3);
        Answer("New Annotation", {"Down", "Down", "Down", "alt+o"});
    }

    template <class Block>
    static std::vector<int> SavedStarts(const std::string& label)
    {
        const auto block = SavedScoring<Block>(ManFile, label);
        std::vector<int> starts;
        for (const auto& item : block.Items())
            starts.push_back(Round(item.Time()));
        return starts;
    }

    static std::string SavedStages(const std::string& label)
    {
        // Copied into a string because the block itself is gone after this line.
        return std::string(SavedScoring<TStageBlock>(ManFile, label).Stages());
    }

    // Declared before the program, so the program is destroyed first and never outlives its
    // display.
    VirtualDisplay display;
    std::optional<ChildProcess> program;
    DisplayWindow window;
};

TEST_F(RealSomniva, TwoScorersScoreEveryKindAndEachFindsTheirOwnWorkAgain)
{
    Start();
    ShowAllSignals();
    // This scorer works from 10 to 25 s and the next from 30 to 45 s, so their events do not
    // overlap on the shared page.
    ScoreEveryKind("12", "2", 10);
    End();
    Start();
    ScoreEveryKind("1", "r", 30);
    End();

    // Each goes on where they stopped: one more page of stages.
    for (const auto& [scorer, stage] : {std::pair{"12", "3"}, {"1", "w"}}) {
        Start();
        Await("Apnea: Scorer_12");
        StartScoring("F5", scorer, Who::First, "R&K staging");
        // Right turns to the second minute, where the stage fills two more epochs, and Left goes
        // back.
        display.Press({"Right", stage, "Left"});
        End();
    }

    // The blank after the number matters: Scorer_1 is also the beginning of Scorer_12. A page of
    // one minute holds two epochs, hence 22 from the first run and 33 from the later one.
    EXPECT_THAT(SavedStages("Scorer_12 "), StartsWith("2233 "));
    EXPECT_THAT(SavedStages("Scorer_1 "), StartsWith("RRWW "));
    for (const auto& [label, at] : {std::pair{"Scorer_12 ", 10}, {"Scorer_1 ", 30}}) {
        EXPECT_THAT(SavedStarts<TApneaBlock>(label), ElementsAre(at));
        EXPECT_THAT(SavedStarts<TLimbMovementBlock>(label), ElementsAre(at + 1));
        EXPECT_THAT(SavedStarts<TMarkedPeriodBlock>(label), ElementsAre(at + 2));
    }
    // Annotations of both scorers are read from one block, so the scorer's name stands in the
    // text.
    const auto annotations = SavedScoring<TAnnotationBlock>(ManFile);
    EXPECT_THAT(annotations.Items(), ElementsAre(TAnnotationItem(13, "IN BED by Scorer_12"),
                                                 TAnnotationItem(33, "IN BED by Scorer_1")));
}

TEST_F(RealSomniva, ASignalUnderADialogSavesTheScoringAndTheLayout)
{
    Start();
    ShowAllSignals();
    StartScoring("F5", "7", Who::First, "R&K staging");
    display.Press({"4", "F6"});
    // The signal must arrive while this dialog is open, so the test waits for it first.
    Await("Password check");
    program->Signal(SIGHUP);
    EXPECT_EQ(program->Wait(), 0);

    EXPECT_THAT(SavedStages("Scorer_7"), StartsWith("44 "));
    Start();
    Await("HYP: Scorer_7");
    End();
}

TEST_F(RealSomniva, AFirstRunAsksInTheTerminalAndEveryOfferedAnswerWorks)
{
    ASSERT_EQ(dos::DeleteFile("SOMNIVA.CFG"), dos::Error::None);
    Box.SetEnv("XDG_DATA_HOME", Box.Path("fresh"));
    const Terminal terminal(Box, {BuiltProgram("somniva"), "night", "data"});
    // Each text with the keys that answer it, in the order in which the questions come. The first
    // answer names a missing directory on purpose, to reach the question after it.
    const std::pair<std::string, std::vector<std::string>> dialogue[] = {
        {"C:\\SOMNIVA\\MAN", {"Q", "Enter"}},
        {"no such directory", {"C", "Enter"}},
        {"C:\\SOMNIVA\\BAK", {"Enter"}},
        {"must be saved: 10", {"Enter"}},
        {"can be borrowed", {"Enter"}},
        {"(2) Epson FX80 compatible", {"3", "M-n", "2"}},
        {"(5) file SOMNPRN.###", {"5"}},
        {"(2) Landscape", {"1"}},
        {"Password file does not exist!", {"Enter"}},
    };
    for (const auto& [text, keys] : dialogue) {
        ASSERT_TRUE(terminal.WaitFor(text));
        terminal.Press(keys);
    }
    ASSERT_TRUE(terminal.WaitFor("Found 1 file(s)"));
    // A click sent before the program has asked for mouse reports would be lost.
    ASSERT_TRUE(terminal.ReportsMouse(true));
    terminal.Click(30, 12);
    TakeWindow();
    display.Press({"alt+x"});
    // The program belongs to the terminal here, so End, which waits for the process in program,
    // cannot be used.
    EXPECT_EQ(terminal.Wait(), 0);
    EXPECT_TRUE(terminal.IsRestored());

    const std::string written = FileBytes("SOMNIVA.CFG");
    for (const char* line :
         {"NrParFiles   = 10", "PrnType      = 2", "PrnPort      = 5", "PrnOrient    = 1",
          "MANPath      = C:\\SOMNIVA\\MAN\\", "MANBackup    = C:\\SOMNIVA\\BAK\\"})
        EXPECT_THAT(written, HasSubstr(line));
}

class Demonstration : public RealSomniva {
protected:
    Demonstration() : RealSomniva(1280, 1024) {}

    // The blank in the directory name tests that the script handles such paths.
    const CommandLine demo{DEMO_SCRIPT, BuildPath("bin"), Box.Path("the demo")};
};

TEST_F(Demonstration, OpensReadyToScoreAndReportsThatScoringWithoutADisplay)
{
    program.emplace(demo);
    TakeWindow();
    Await("08.Mar.2023 01:30:00");
    Await("EVENTS. No scoring in progress.");
    // StartScoring does not fit here, because a question about the automatic analysis follows the
    // help.
    display.Press({"F5", "7", "Return", "Return"});
    Answer("Help: ", {"Return"});
    Answer("import the automatic analysis", {"Return"});
    End();

    // With the variable removed, the same command must print the report instead of opening a
    // window, including what Scorer_7 has just saved.
    Box.SetEnv("DISPLAY", std::nullopt);
    const std::string report = RunTool(demo);
    EXPECT_THAT(report, HasSubstr("╔═"));
    EXPECT_THAT(report, HasSubstr("Report by user DEMO using SOMNIVA\nHYPNOGRAM"));
    EXPECT_THAT(report, HasSubstr("Report by user Scorer_7 using SOMNIVA\nHYPNOGRAM"));
}

TEST(SomnivaWithoutDisplay, SaysSoAndWritesNoLayout)
{
    // A plain SleepLab without a virtual display, so there is no window to open.
    const SleepLab lab;
    const Outcome outcome = RunProgram({BuiltProgram("somniva"), "night", "data"});
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_THAT(outcome.Errors, HasSubstr("needs a display"));
    EXPECT_FALSE(FileExists(lab.ParFile));
}

} // namespace
} // namespace fixtures
