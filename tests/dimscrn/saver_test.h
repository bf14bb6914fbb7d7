// The whole screen saver on a scripted desktop, with a VBE/PM service that notes what it is asked.
#pragma once

#include "dimscrn/resources.h"
#include "dimscrn/saver_app.h"
#include "platform/dos/program.h"
#include "platform/pc/vbe_bios.h"
#include "tests/fixtures/desktop/scripted_desktop.h"

#include <gmock/gmock.h>

namespace dimscrn {

using desktop::IdOk;
using host::Key;
using testing::ElementsAre;
using enum PowerState;

inline const std::string ControlIni = "C:\\WINDOWS\\CONTROL.INI";
inline const std::string SectionLine = "[Screen Saver.DORMIVID DPMS]\r\n";

class SaverTest : public testing::Test {
protected:
    SaverTest()
    {
        // The handler reads `supported` at each call, so a test can change or empty it after the
        // fixture is built.
        pc::TheMachine().AddService(pc::VideoServices, [this](pc::Registers& registers) {
            if (!supported || registers.AX != 0x4F10)
                return false;
            // Function 0 reports the supported states and function 1 sets one, which is noted in
            // `states`. Both succeed, even for a state outside `supported`.
            if (registers.BL() == 0)
                registers.BX = pc::MakeWord(*supported, 0x10);
            else if (registers.BL() == 1)
                states.push_back(static_cast<PowerState>(registers.BH()));
            registers.AX = 0x004F;
            return true;
        });
    }

    int Start(std::vector<std::string> parameters = {})
    {
        // Makes `states` cover one run, so a test can call Start repeatedly. The user's script has
        // to be queued before.
        states.clear();
        dos::SetParameters(std::move(parameters));
        return WinSaverMain(user.Windows);
    }

    static void PutSettings(const std::string& lines)
    {
        fixtures::PutFile(ControlIni, SectionLine + lines);
    }

    auto StatesAre(std::vector<PowerState> expected)
    {
        // Copies the expected list but looks at `states` when the script reaches the check.
        return [=, this] { EXPECT_EQ(states, expected); };
    }

    // Must stay before `user`, which is constructed from it.
    fixtures::Sandbox sandbox;
    fixtures::ScriptedDesktop user{sandbox};
    // A sum of 1 for standby, 2 for suspend and 4 for off.
    std::optional<pc::Byte> supported = 7; // empty: there is no service
    std::vector<PowerState> states;        // all that were set
};

} // namespace dimscrn
