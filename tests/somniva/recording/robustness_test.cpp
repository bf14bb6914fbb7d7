// Failures and kills at every file operation, and files with random damage.
#include "platform/dos/files.h"
#include "somniva/recording/edf_file.h"
#include "tests/somniva/recording/scored_night.h"

#include <cerrno>
#include <csignal>
#include <map>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace somniva {
namespace {

using fixtures::FileBytes;
using fixtures::PutFile;

// The data of each scoring, by kind and label.
using Scorings = std::multimap<std::pair<int, std::string>, std::string>;

// Repeats one fixed series of saves, Score, with the fault at another file operation each time,
// and compares the file with the states that Rehearse recorded.
class Robustness : public ScoredNight {
protected:
    // The result is keyed by kind and label, so moving or packing events makes no difference. A
    // file that cannot be read counts as damaged and fails the check.
    static Scorings OnDisk()
    {
        const auto image = TEventImage::Read(Name).value_or(TEventImage{.Damaged = true});
        EXPECT_FALSE(image.Damaged);
        Scorings scorings;
        for (const TStoredEvent& event : image.Events) {
            if (event.Head.Type != ekDeleted)
                scorings.insert({{event.Head.Type, event.Head.Label}, event.Data});
        }
        return scorings;
    }

    // Appends, changes in place, grows in the middle and at the end, shrinks at the end and in the
    // middle, and packs. `step` is given each attempt to save and may repeat it.
    static void Score(const std::function<void(const std::function<bool()>&)>& step)
    {
        std::shared_ptr<TEventFile> file;
        step([&] { return (file = OpenToScore()) != nullptr; });
        step([&] { return file->AppendBlock(ekLimbMovements, "BROWN") != nullptr; });
        const auto save = [&] { return file->WriteBackAll(); };
        BlockOf<TStageBlock>(*file, "JONES").Insert({90, 'R'});
        step(save);
        auto& apneas = BlockOf<TApneaBlock>(*file, "JONES");
        for (const int start : {30, 45}) {
            // The product is a long double; an int variable in braces would be a narrowing
            // conversion to floating point, which does not compile.
            apneas.Insert({1.0L * start, 10, akMixed});
            step(save);
        }
        apneas.Delete(apneas.Items()[0]);
        step(save);
        BlockOf<TAnnotationBlock>(*file, "").Clear();
        step(save);
    }

    // What the file holds after each step of an undisturbed run, and how many operations that is.
    void Rehearse()
    {
        // Counts each operation and lets it pass. This run does not look at the disk between
        // steps, so only the work of Score is counted; the states come from a second run on a
        // fresh night.
        host::SetFileFault([this](auto, auto) { return ++operations, 0; });
        Score([](const auto& attempt) { ASSERT_TRUE(attempt()); });
        host::SetFileFault(nullptr);
        PutNight();
        Score([this](const auto& attempt) {
            ASSERT_TRUE(attempt());
            states.push_back(OnDisk());
        });
    }

    // One entry for each step, the first being the untouched night, because opening changes
    // nothing.
    std::vector<Scorings> states;
    int operations = 0;
};

TEST_F(Robustness, AFailureOfAnyOperationChangesNothingAndTheNextAttemptSucceeds)
{
    Rehearse();
    int failures = 0;
    for (int failing = 1; failing <= operations; ++failing) {
        SCOPED_TRACE(failing);
        PutNight();
        int count = 0;
        // The count runs on across the steps, so at most one operation of the whole run fails.
        const auto fault = [&](auto, auto) { return ++count == failing ? ENOSPC : 0; };
        auto before = states.begin(), after = states.begin();
        Score([&](const auto& attempt) {
            // The fault is active only during the first attempt, which leaves the retry and the
            // look at the disk undisturbed.
            host::SetFileFault(fault);
            const bool succeeded = attempt();
            host::SetFileFault(nullptr);
            if (!succeeded) {
                ++failures;
                EXPECT_EQ(OnDisk(), *before);
                ASSERT_TRUE(attempt());
            }
            EXPECT_EQ(OnDisk(), *after);
            before = after++;
            // The pack runs when Score returns and drops its file, after the last attempt, so the
            // fault has to be put back here.
            if (after == states.end())
                host::SetFileFault(fault); // for the pack
        });
        host::SetFileFault(nullptr);
        EXPECT_EQ(OnDisk(), states.back());
        EXPECT_EQ(dos::FindFiles("*", dos::faHidden)->size(), 1u);
    }
    // Without this the loop could pass even if the faults never reached an attempt. Failures of
    // the pack are not counted.
    EXPECT_GT(failures, operations / 2);
}

TEST_F(Robustness, AKillAtAnyOperationLeavesEveryScoringAsItWasOrAsItWasToBecome)
{
    Rehearse();
    // Kept across the rounds: a later kill may leave the same state or the next one, so the states
    // are passed in order and none is skipped.
    std::size_t state = 0;
    for (int fatal = 1; fatal <= operations; ++fatal) {
        SCOPED_TRACE(fatal);
        PutNight();
        const pid_t writer = fork();
        if (writer == 0) {
            int count = 0;
            // SIGKILL cannot be caught, so the writer dies in the middle of its work and no
            // destructor gets to tidy up.
            host::SetFileFault([&](auto, auto) { return ++count == fatal ? raise(SIGKILL) : 0; });
            Score([](const auto& attempt) { attempt(); });
            _exit(0);
        }
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        if (OnDisk() != states[state])
            ++state;
        ASSERT_EQ(OnDisk(), states.at(state));
        EXPECT_EQ(dos::FindFiles("night.*", dos::faHidden)->size(), 1u);
        EXPECT_TRUE(OpenToScore()->BeginWriting());
    }
    EXPECT_EQ(state, states.size() - 1);
}

// Every truncation of the bytes, then seeded mutations with characters that numbers are made of.
void ForEachDamage(const std::string& sound, const std::function<void(const std::string&)>& use)
{
    for (std::size_t size = 0; size < sound.size(); ++size)
        use(sound.substr(0, size));
    // sizeof counts the closing zero byte, so that can be picked too, and the repeated 9 comes up
    // more often than the other digits.
    constexpr char Likely[] = "0123456789999-.e$ \xFF\x7F\x80";
    std::mt19937 random(4);
    for (int round = 0; round < 4000; ++round) {
        std::string bytes = sound;
        for (int spots = 1 + random() % 3; spots > 0; --spots) {
            const std::size_t at = random() % bytes.size();
            // Changes the byte at the spot, then goes on to each following one with a chance of
            // two in three.
            for (std::size_t i = at; i < bytes.size() && (i == at || random() % 3); ++i)
                bytes[i] = random() % 4 ? Likely[random() % sizeof Likely] : random();
        }
        use(bytes);
    }
}

TEST_F(Robustness, DamagedEventFilesAreRefusedOrReadWithinTheirBounds)
{
    // With a short stage event, so that most of the damage falls on heads and lists.
    TEventImage image = TEventImage::Read(Name).value();
    image.Events[0].Data.resize(10);
    image.Events[0].Head.Length = EventHeadBytes + 10;
    int damaged = 0;
    ForEachDamage(image.Encode(), [&](const std::string& bytes) {
        PutFile(Name, bytes);
        const auto file = OpenToScore();
        if (!file)
            return;
        damaged += file->IsDamaged();
        EXPECT_EQ(file->BeginWriting(), !file->IsDamaged());
        // The offset after the last event is where the events end, so this keeps them inside the
        // bytes, whatever their lengths claim.
        EXPECT_LE(file->EventOffset(file->GetCount() + 1), std::ssize(bytes));
        EXPECT_GE(file->StartDateTime().Seconds(), 0);
        for (int n = 1; n <= file->GetCount(); ++n) {
            if (const TEventBlock* block = file->OpenBlock(n)) {
                EXPECT_LE(block->CountInRange(0, file->TotalSeconds()), 2880);
            }
        }
    });
    EXPECT_GT(damaged, 500);
}

TEST_F(Robustness, DamagedRecordingsAreRefusedOrReadWithinTheirBounds)
{
    fixtures::PutRecording("a.edf", {.Signals = {{"A", 5}, {"B", 1}}, .Records = 4});
    int opened = 0;
    ForEachDamage(FileBytes("a.edf"), [&](const std::string& bytes) {
        PutFile("a.edf", bytes);
        const auto file = TEdfFile::Open("a.edf");
        if (!file)
            return;
        ++opened;
        EXPECT_GT(file->GetRecordDuration(), 0);
        EXPECT_GE(file->TotalSeconds(), 0);
        EXPECT_GE(file->StartDateTime().Date.Year, 1900);
        EXPECT_EQ(file->SamplesPerRecord(1) + file->SamplesPerRecord(2),
                  std::ssize(file->RecordBuffer()));
        // A record count that was accepted must be backed by data, so each record it promises has
        // to be readable.
        for (int record = 0; record < file->GetRecordCount(); ++record)
            EXPECT_TRUE(file->ReadRecord(record));
    });
    EXPECT_GT(opened, 500);
}

} // namespace
} // namespace somniva
