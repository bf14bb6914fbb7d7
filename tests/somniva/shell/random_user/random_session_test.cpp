// Long sessions of a random user, which are at their most useful under the sanitizers.
// RANDOM_SESSION_SEED=<n> runs them with other seeds.
#include "somniva/shell/layout/layout_file.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/shell/timing/synchronisation.h"
#include "somniva/support/disk.h"
#include "tests/fixtures/shell/whole_program.h"
#include "tests/somniva/shell/random_user/random_user.h"

#include <map>

namespace somniva {
namespace {

using fixtures::Sine;

constexpr int Runs = 3, CommandsPerRun = 110;

// By kind and label.
using Scorings = std::map<std::pair<TEventKind, std::string>, std::string>;

// Keeps the bytes that Store() writes, so that a later comparison covers all that goes to disk. A
// second call for the same kind and name replaces the first, which leaves the state that was seen
// last.
void Record(const TEventBlock& block, Scorings& scorings)
{
    dos::MemoryStream data;
    block.Store(data);
    scorings[{block.GetTypeCode(), block.GetName()}] = data.Bytes();
}

// Two files and an automatic analysis, with signals that are slow, flat and without calibration.
class RandomSession : public fixtures::WholeProgram, public testing::WithParamInterface<int> {
protected:
    RandomSession()
    {
        Night.Records = 600;
        Night.Signals.push_back(
            {.Label = "Raw", .Sample = Sine(3, 2000, 100), .PhysicalMaximum = -2048});
        fixtures::PutRecording(EdfFile, Night);
        night::Recording slow = Night;
        slow.Signals = {{"SaO2", 30, fixtures::Constant(950), "%", 0, 100, 0, 1000}, {"Off", 1}};
        slow.Records = 21;
        // 21 records of 30 seconds end after 630 seconds, so this file is much shorter than the
        // night it belongs to.
        slow.RecordSeconds = 30;
        fixtures::PutRecording("data/night.e02", slow);

        PutScorings({{"JONES using SOMNIVA", TStageBlock("WW1223R")},
                     {"JONES using SOMNIVA", TApneaBlock{{40, 12.5, akCentral}}}});
        fixtures::PutScorings("C:\\SOMNIVA\\MAN\\AUTO\\night.MAN", Night,
                              {{"automatic", TApneaBlock{{100, 20, akMixed}}}});
        Configure("DataBasePath = C:\\SOMNIVA", "directories");
        Configure("GDriver = " + std::to_string(GetParam()) +
                  "\r\nGMode = " + (GetParam() == graphics::HercMono ? "0" : "2"));
    }

    // Drivers get different seeds from the same variable: with 3 in it, driver number p runs with
    // 300 + p. Text that is no number counts as 0, the same as an unset variable.
    static unsigned Seed()
    {
        const char* chosen = std::getenv("RANDOM_SESSION_SEED");
        return 100 * (chosen ? std::atoi(chosen) : 0) + GetParam();
    }

    // Uses EXPECT and not ASSERT, because a fatal assertion cannot leave a function that returns a
    // value. The loop condition therefore has to deal with a file that did not open. Events count
    // from 1.
    static Scorings SavedScorings()
    {
        Scorings saved;
        const auto file = TEventFile::Open(ManFile, TEventFile::Access::Read);
        EXPECT_TRUE(file && !file->IsDamaged());
        for (int event = 1; file && event <= file->GetCount(); ++event) {
            const TEventBlock* block = file->OpenBlock(event);
            EXPECT_TRUE(block) << "event " << event << " is deleted or does not open";
            if (block)
                Record(*block, saved);
        }
        return saved;
    }

    static void ExpectSoundState()
    {
        EXPECT_EQ(GetMouseCursorLevel(), 0);
        EXPECT_EQ(Screen().GetViewport(), Screen().FullViewport());
        // With windows on the screen the active one must be among them, and with an empty list it
        // must not point to any that is left over from earlier.
        EXPECT_EQ(WindowList.IndexOf(ActiveWindow) >= 0, !WindowList.Empty());
        EXPECT_TRUE(std::ranges::is_sorted(WindowList, {}, &TSignalWindow::Y1));
        for (const auto& window : WindowList) {
            // The flag in each window and the global pointer say the same thing twice, and must
            // agree after every command.
            EXPECT_EQ(window->Active, window.get() == ActiveWindow);
            EXPECT_LT(window->DataLeft, window->DataRight);
            EXPECT_LT(window->StartSeconds, window->EndSeconds);
            EXPECT_EQ(window->IndexOf(window->ActiveTrace) >= 0, !window->TraceList().empty());
            EXPECT_TRUE(std::ranges::is_sorted(window->TraceList(), {}, &TTrace::Position));
        }
    }

    // Every state that the user can reach must come back from a layout file.
    static void ExpectLayoutReadsBack(const TSignalWindow& window)
    {
        // A round trip through text: the window is stored, and a new one for the same file loads
        // the result. Only success and the number of traces are compared, and a failure prints the
        // layout text.
        dos::TextWriter stored;
        window.Store(stored);
        dos::TextReader reader(stored.Text());
        const auto copy = OpenSignalWindow(window.Name, 0);
        EXPECT_TRUE(copy->Load(reader) && copy->TraceList().size() == window.TraceList().size())
            << stored.Text();
    }
};

TEST_P(RandomSession, NothingBreaksAndEveryScoringIsOnTheDiskAsItWasLastSeen)
{
    const Scorings before = SavedScorings();
    // Starts from what is on the disk already, so that scorings which nobody touches must survive
    // unchanged too.
    Scorings expected = before;
    RandomUser user(Box.Clock, Seed());
    // Input that was waiting can change a scoring and switch to another between two waits.
    const TEventBlock* previous = nullptr;
    // RandomUser calls this before it delivers the next action, so it sees what the last one did.
    // The pointer in previous is only compared with the blocks of existing traces and never
    // followed, so it may outlive its block.
    user.OnEveryWait = [&] {
        if (EventWindow()) {
            for (const TEventTrace* trace : EventWindow()->EventTraces()) {
                if (trace->Block() == ScoringBlock() || trace->Block() == previous)
                    Record(*trace->Block(), expected);
            }
        }
        previous = ScoringBlock();
    };
    user.InMainLoop = [] {
        ExpectSoundState();
        if (ActiveWindow)
            ExpectLayoutReadsBack(*ActiveWindow);
    };

    // The files stay between the runs and expected goes on growing, so a later run also checks
    // that the program reads and keeps what an earlier one saved. After a failure, further runs
    // would only repeat it.
    for (int run = 0; run < Runs && !HasFailure(); ++run) {
        user.Plan(CommandsPerRun);
        ASSERT_EQ(Run(), 0);
        EXPECT_TRUE(SavedScorings() == expected);
    }
    // Counts scorings, not changes: at least one kind and name must be new, or the comparisons
    // above would have proved little.
    EXPECT_GT(expected.size(), before.size()) << "The user never got to score.";
}

// The parameter is the graphics driver. Their modes run from 640 x 200 to 1280 x 1024.
INSTANTIATE_TEST_SUITE_P(Drivers, RandomSession,
                         testing::Values(graphics::HercMono, graphics::Vga,
                                         graphics::FirstUserDriver));

} // namespace
} // namespace somniva
