// Several windows, processes and users on one event file.
#include "tests/somniva/recording/scored_night.h"

#include <filesystem>
#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace somniva {
namespace {

namespace fs = std::filesystem;
using Sharing = ScoredNight;

// A second process, started before this one opens the file so that it inherits nothing. At each
// Run it does its work once and answers with the outcome.
class Colleague {
public:
    explicit Colleague(const std::function<TWriteFailure()>& work)
    {
        EXPECT_EQ(pipe(go) | pipe(answer), 0);
        id = fork();
        if (id != 0) {
            // With the parent's write end closed, a child that dies gives Run an end of file
            // instead of a wait without end.
            close(answer[1]);
            return;
        }
        // The child holds a copy of the write end of go as well, so it would not see an end of
        // file there; the 0 sent by the destructor is what ends the loop.
        for (char again = 0; read(go[0], &again, 1) == 1 && again;) {
            const TWriteFailure outcome = work();
            if (write(answer[1], &outcome, sizeof outcome) < 0)
                break;
        }
        // _exit keeps the child from going on with the test and from running the destructors
        // copied from the parent.
        _exit(0);
    }

    ~Colleague()
    {
        Send(0);
        waitpid(id, nullptr, 0);
        for (const int end : {go[0], go[1], answer[0]})
            close(end);
    }

    // Returns only after the work is done, so the test and its colleague take strict turns.
    TWriteFailure Run()
    {
        Send(1);
        TWriteFailure outcome{};
        EXPECT_GT(read(answer[0], &outcome, sizeof outcome), 0);
        return outcome;
    }

private:
    void Send(char again) { EXPECT_EQ(write(go[1], &again, 1), 1); }

    int go[2], answer[2];
    pid_t id;
};

// Adds one apnea to the scorer's event, which it makes when there is none.
TWriteFailure ScoreAnApnea(const std::string& name, std::string_view scorer)
{
    const auto file = TEventFile::Open(name, TEventFile::Access::Score);
    // This comes before FindEvent, because starting to write takes over what others saved, which
    // may change the event numbers.
    if (!file->BeginWriting())
        return file->Failure();
    const int event = file->FindEvent(ekApneas, scorer);
    TEventBlock* block = event ? file->OpenBlock(event) : file->AppendBlock(ekApneas, scorer);
    if (block) {
        auto& apneas = *block->As<TApneaBlock>();
        // The time grows with the number of items, 200 s after one and 300 s after two, so the new
        // item does not fall on a time already taken.
        apneas.Insert({100.0L * (apneas.Items().size() + 1), 10, akCentral});
        (void)file->CloseBlock(block);
    }
    return file->Failure();
}

TEST_F(Sharing, WindowsOfOneProcessShareTheFileAndItsBlocks)
{
    const auto oldWindow = OpenToScore();
    auto& apneas = BlockOf<TApneaBlock>(*oldWindow, "JONES");
    apneas.Insert({40, 10, akMixed});

    auto newWindow = TEventFile::Open(sandbox.Path("NIGHT.MAN"), TEventFile::Access::Score);
    TEventBlock* same = &BlockOf<TApneaBlock>(*newWindow, "JONES");
    EXPECT_EQ(same, &apneas);
    // Both windows have the block open, so closing it here must leave it usable through the old
    // one.
    EXPECT_TRUE(newWindow->CloseBlock(same));
    newWindow.reset();

    apneas.Insert({55, 10, akMixed});
    EXPECT_TRUE(oldWindow->WriteBack(apneas));
    EXPECT_EQ(SavedApneas("JONES"), 3u);
}

TEST_F(Sharing, OthersCannotWriteFromTheStartOfAScoringUntilTheFileIsClosed)
{
    Colleague smith([] { return ScoreAnApnea(Name, "SMITH"); });
    auto file = OpenToScore();
    EXPECT_EQ(smith.Run(), TWriteFailure::None) << "looking keeps nobody out";

    ASSERT_TRUE(file->BeginWriting());
    EXPECT_EQ(smith.Run(), TWriteFailure::InUse);
    ASSERT_TRUE(file->AppendBlock(ekStages, "X"));
    EXPECT_EQ(smith.Run(), TWriteFailure::InUse) << "the lock passes to the new version";

    file.reset();
    EXPECT_EQ(smith.Run(), TWriteFailure::None);
    // One from the fixture plus the first and the last run; the two that met the lock added
    // nothing.
    EXPECT_EQ(SavedApneas("SMITH"), 3u);
}

TEST_F(Sharing, AReaderThatStartsToScoreFirstTakesOverWhatOthersSaved)
{
    Colleague other([] {
        ScoreAnApnea(Name, "JONES");
        return ScoreAnApnea(Name, "BROWN");
    });
    auto file = OpenToScore();
    auto& jones = BlockOf<TApneaBlock>(*file, "JONES");
    auto& smith = BlockOf<TApneaBlock>(*file, "SMITH");
    ASSERT_EQ(other.Run(), TWriteFailure::None);

    smith.Clear();
    // Takes the lock and loads the newer file first, so the unchanged JONES block shows the
    // colleague's apnea without being opened again.
    ASSERT_TRUE(file->WriteBack(smith));
    EXPECT_EQ(jones.Items().size(), 2u);
    file.reset();
    EXPECT_EQ(SavedApneas("JONES"), 2u);
    EXPECT_EQ(SavedApneas("BROWN"), 1u);
    EXPECT_EQ(SavedApneas("SMITH"), 0u);
}

TEST_F(Sharing, AStaleScoringDoesNotOverwriteANewerOne)
{
    Colleague other([] { return ScoreAnApnea(Name, "JONES"); });
    auto file = OpenToScore();
    BlockOf<TApneaBlock>(*file, "JONES").Clear();
    ASSERT_EQ(other.Run(), TWriteFailure::None);
    // Both sides changed JONES after it was read here, so saving is refused and the colleague's
    // two apneas stay.
    EXPECT_FALSE(file->WriteBackAll());
    EXPECT_EQ(file->Failure(), TWriteFailure::ChangedElsewhere);
    file.reset();
    EXPECT_EQ(SavedApneas("JONES"), 2u);
}

TEST_F(Sharing, WorkOutlivesAVanishedFileOrEventButStaysOutOfAnotherNight)
{
    const auto file = OpenToScore();
    auto& apneas = BlockOf<TApneaBlock>(*file, "JONES");
    fs::remove(Name);
    apneas.Insert({40, 10, akMixed});
    // Writes the file anew, including SMITH's event, which was never opened here.
    EXPECT_TRUE(file->WriteBack(apneas));
    EXPECT_EQ(SavedApneas("SMITH"), 1u);

    apneas.Insert({55, 10, akMixed});
    // The same name with another patient counts as a different night; with the right patient, even
    // a file without events takes the scoring in again.
    fixtures::PutScorings(Name, {.PatientId = "Somebody else"}, {});
    EXPECT_FALSE(file->WriteBack(apneas));
    fixtures::PutScorings(Name, {}, {});
    EXPECT_TRUE(file->WriteBack(apneas));
    EXPECT_EQ(SavedApneas("JONES"), 3u);
}

TEST_F(Sharing, UsersOfOneGroupTakeTurnsInItsDirectory)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as two users";
    constexpr gid_t Laboratory = 5000;
    const std::string name = "man/shared.man";
    fs::permissions("..", fs::perms(0755));
    fs::permissions(".", fs::perms(0755));
    fs::create_directory("man");
    fs::permissions("man", fs::perms(0775));
    ASSERT_EQ(chown("man", 0, Laboratory), 0);

    const auto as = [&](uid_t user, gid_t group, const char* scorer) {
        return [=] {
            // The user comes last, since after setuid the process may no longer change its groups.
            // From the second run on it is not root, and the switch is skipped.
            if (geteuid() == 0 && (setgroups(1, &group) || setgid(user) || setuid(user)))
                _exit(1);
            umask(022);
            TEventFile::Create(name, TEventFileHeader::For("Doe", "", {}, 60));
            return ScoreAnApnea(name, scorer);
        };
    };
    Colleague jones(as(5001, Laboratory, "JONES")), smith(as(5002, Laboratory, "SMITH"));
    for (Colleague* scorer : {&jones, &smith, &jones, &smith})
        EXPECT_EQ(scorer->Run(), TWriteFailure::None);
    // This user is neither the owner nor in the group, and mode 0775 gives others no right to
    // write in the directory.
    EXPECT_EQ(Colleague(as(5003, 5003, "GUEST")).Run(), TWriteFailure::ReadOnly);
    for (const char* scorer : {"JONES", "SMITH"})
        EXPECT_EQ(fixtures::SavedScoring<TApneaBlock>(name, scorer).Items().size(), 2u);
}

} // namespace
} // namespace somniva
