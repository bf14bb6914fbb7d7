// The fixture of the toolkit's tests: a patterned screen, so that anything not put back shows.
#pragma once

#include "somniva/support/screen/drawing.h"
#include "somniva/toolkit/creators.h"
#include "tests/fixtures/screen/scripted_screen.h"

#include <gtest/gtest.h>

namespace somniva {

class ToolkitTest : public testing::Test {
protected:
    ToolkitTest()
    {
        const HiddenMouse hidden;
        for (int y = 0; y <= GetMaxY(); ++y) {
            for (int x = 0; x <= GetMaxX(); ++x)
                Screen().PutPixel(x, y, 1 + (x / 3 + y / 5) % 6);
        }
        pattern = screen.Pixels();
    }

    void TearDown() override
    {
        EXPECT_TRUE(screen.Finished());
        EXPECT_TRUE(ScreenIsUntouched());
    }

    bool ScreenIsUntouched() const { return screen.Pixels() == pattern; }

    static std::unique_ptr<TDlgWindow> NewTestDialog()
    {
        return NewCentredDialog(Cells(50, 30), " Test ");
    }

    // A dialog with Cancel behind the control, which starts with the focus.
    template <class View>
    View& Host(std::unique_ptr<View> control)
    {
        host = NewTestDialog();
        View& added = host->Add(std::move(control));
        host->Add(NewCancelButton(Cells(2, 25)));
        return added;
    }

    // Plays the script to the hosted control and leaves by Esc.
    void Play()
    {
        screen.Press(kbEsc);
        EXPECT_EQ(host->Run(), cmDlgCancel);
    }

    fixtures::Sandbox sandbox;
    fixtures::ScriptedScreen screen{sandbox};
    graphics::Image pattern;
    std::unique_ptr<TDlgWindow> host;
};

} // namespace somniva
