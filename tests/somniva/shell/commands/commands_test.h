// The whole program with the steps that most tests of its commands begin with.
#pragma once

#include "somniva/shell/layout/screen_layout.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/support/texts.h"
#include "tests/fixtures/shell/whole_program.h"

#include <gmock/gmock.h>

namespace somniva {

class CommandsTest : public fixtures::WholeProgram {
protected:
    // "EEG", "EOG" and "Flow" over ten seconds, the first of them active.
    fixtures::ScriptedScreen& ShowAllSignals()
    {
        AddWindow();
        ShowPage(0, 10);
        return Command(cmAddAllSignals);
    }

    // Empties the input line that has the focus, types the text and moves on to the next control.
    fixtures::ScriptedScreen& Retype(std::string_view text)
    {
        return User.Press(kbHome).Press(kbDel, 20).Type(text).Press(kbEnter);
    }

    // A timed message goes by.
    fixtures::ScriptedScreen& ExpectNotice(std::string text)
    {
        return User.Expect(std::move(text)).Pass(std::chrono::seconds(1));
    }

    void RunToEnd()
    {
        User.Press(kbAltX);
        EXPECT_EQ(Run(), 0);
    }

    static std::vector<std::string> TraceNames()
    {
        std::vector<std::string> names;
        for (const auto& trace : ActiveWindow->TraceList())
            names.push_back(Trim(trace->Name));
        return names;
    }
};

} // namespace somniva
