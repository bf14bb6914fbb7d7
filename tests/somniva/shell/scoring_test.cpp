#include "somniva/shell/layout/activation.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/support/disk.h"
#include "tests/fixtures/shell/whole_program.h"

#include <gmock/gmock.h>

namespace somniva {
namespace {

using fixtures::FileBytes;
using fixtures::SavedScoring;
using testing::ElementsAre;
using testing::StartsWith;

class Scoring : public fixtures::WholeProgram {
protected:
    static std::string SavedStages(std::string_view scorer)
    {
        return std::string(SavedScoring<TStageBlock>(ManFile, scorer).Stages());
    }

    static std::vector<int> SavedApneaStarts()
    {
        const auto block = SavedScoring<TApneaBlock>(ManFile);
        std::vector<int> starts;
        for (const TApneaItem& apnea : block.Items())
            starts.push_back(Round(apnea.Time()));
        return starts;
    }

    fixtures::ScriptedScreen& ExpectMode(TEventKind mode)
    {
        return User.Then([mode] { EXPECT_EQ(ScoringMode(), mode); });
    }
};

TEST_F(Scoring, TheFirstScoringMakesTheEventFileAndItsWindowAtTheBottom)
{
    AddWindow();
    ShowPage(100, 45);
    User.Press(kbF5).Type("7").Press({kbEnter, kbEnter}).Expect("Help: Sleep stages");
    User.Press(kbEnter).Expect("Now R&K staging by Scorer_7").Then([] {
        EXPECT_EQ(WindowList.IndexOf(EventWindow()), 1);
        EXPECT_EQ(EventWindow()->Y1, ActiveWindow->Y2 + 1);
        EXPECT_EQ(ActiveWindow->StartSeconds, 90);
        EXPECT_EQ(ActiveWindow->EndSeconds, 120);
    });
    User.Type("2").Press(kbRight).Type("r");
    // The password is offered again, and the help is not.
    User.Press(kbF5).Expect("Current Scorer : Scorer_7").Press({kbEnter, kbRight});
    User.Type("w").Press(kbAltX);
    ASSERT_EQ(Run(), 0);

    EXPECT_THAT(SavedStages("Scorer_7"), StartsWith("   2RW "));
    const auto file = TEventFile::Open(ManFile, TEventFile::Access::Read);
    EXPECT_THAT(file->PatientId(), StartsWith(Night.PatientId));
    EXPECT_THAT(file->RecordingId(), StartsWith("Manual analysis file created by SOMNIVA0"));
    EXPECT_EQ(file->StartDateTime(), Night.Start);
    EXPECT_EQ(file->TotalSeconds(), 7200);
}

} // namespace
} // namespace somniva
