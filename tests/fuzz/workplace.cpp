/*
 * Starts the application once in a process and empties its windows between inputs. The initialiser
 * of a static local runs the start-up steps in order: files and key source first, then the units,
 * the application, the configuration, the search for the recording and the graphics mode. Later
 * calls skip all of this and return the same object.
 */
#include "tests/fuzz/workplace.h"

#include "platform/dos/program.h"
#include "somniva/report/report_commands.h"
#include "somniva/shell/application.h"
#include "somniva/shell/layout/window_list.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/shell/startup/command_line.h"
#include "somniva/shell/startup/configuration.h"
#include "somniva/shell/startup/graphics_setup.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/shell/timing/synchronisation.h"
#include "somniva/support/input/mouse.h"
#include "somniva/support/support_units.h"
#include "tests/fixtures/password_records.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {

using namespace somniva;

namespace {

// Whatever the console asks is answered with Enter.
class EnterKey : public input::Source {
    // Polling brings no key, so Enter arrives only when the program waits, and then at once,
    // whatever time it asked for.
    void Poll() override {}
    void Wait(host::Milliseconds) override { input::DeliverKey(kbEnter); }
};

} // namespace

fixtures::SleepLab& Workplace()
{
    static fixtures::SleepLab* const lab = [] {
        auto* made = new fixtures::SleepLab;
        Watch(made->Box);
        made->PutScorings({{"JONES using SOMNIVA", TStageBlock("W12R")},
                           {"JONES using SOMNIVA", TApneaBlock{{100, 12, akCentral}}},
                           {"SMITH using SOMNIVA", TLimbMovementBlock{{200, 1.5, lkLeft}}},
                           {"SMITH using SOMNIVA", TAnnotationBlock{{5, "IN BED"}}},
                           {"SMITH using SOMNIVA", TMarkedPeriodBlock{{300, 60}}}});
        Put("C:\\SOMNIVA\\SOMNIVA.PWD", fixtures::PasswordFile(""));
        input::SetConsoleSource(new EnterKey);
        InitSupportUnits();
        InitReportUnits();
        Require(InitApplication(), "the application starts");
        Config = ReadConfiguration();
        dos::SetParameters({"night", "data"});
        Require(CheckCommandLine() && SearchFiles(), "the recording is found");
        FindManFile();
        // The mode comes from Config, so the configuration must have been read by now.
        SetGraphicsMode(Config.GMode);
        EnableSoftCursor();
        return made;
    }();
    return *lab;
}

void ClearWindows()
{
    // Anything left over from one input would change what the next one does, and a failure could
    // then not be repeated from its bytes alone.
    SetScoringMode(ekNone);
    WindowList.Clear();
    SyncSettings = {};
}

} // namespace fuzz
