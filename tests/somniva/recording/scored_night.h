// The event file that the tests of this folder start from.
#pragma once

#include "somniva/recording/event_file.h"
#include "tests/fixtures/recording/recording_files.h"
#include "tests/fixtures/sandbox.h"

namespace somniva {

class ScoredNight : public testing::Test {
protected:
    static constexpr const char* Name = "night.man";

    ScoredNight() { PutNight(); }

    // Event numbers follow the order of this list, so JONES has 1 and 2 and SMITH has 3 to 5.
    static void PutNight()
    {
        fixtures::PutScorings(
            Name, {},
            {{"JONES using SOMNIVA", TStageBlock("W12")},
             {"JONES using SOMNIVA", TApneaBlock{{10, 12, akCentral}}},
             {"SMITH using SOMNIVA", TApneaBlock{{20, 15, akMixed}}},
             {"SMITH using SOMNIVA", TAnnotationBlock{{5, "IN BED"}, {50, "OUT OF BED"}}},
             {"SMITH using SOMNIVA", TMarkedPeriodBlock{{1.5, 30}}}});
    }

    static std::shared_ptr<TEventFile> OpenToScore()
    {
        return TEventFile::Open(Name, TEventFile::Access::Score);
    }

    // An empty scorer matches any label. The event has to exist, and one of another type makes the
    // cast throw. The block belongs to the file, so the reference must not outlive it.
    template <class Block>
    static Block& BlockOf(TEventFile& file, std::string_view scorer)
    {
        return dynamic_cast<Block&>(*file.OpenBlock(file.FindEvent(Block().GetTypeCode(), scorer)));
    }

    static std::size_t SavedApneas(std::string_view scorer)
    {
        return fixtures::SavedScoring<TApneaBlock>(Name, scorer).Items().size();
    }

    // Members are built before the constructor's body runs, so the sandbox exists by the time
    // PutNight writes.
    fixtures::Sandbox sandbox;
};

} // namespace somniva
