// An EDF window over an analysis window on the scripted screen, and the little that they need of a
// program around them.
#pragma once

#include "somniva/display/windows/analysis_window.h"
#include "somniva/display/windows/edf_signal_window.h"
#include "tests/fixtures/recording/recording_files.h"
#include "tests/fixtures/screen/scripted_screen.h"

#include <gmock/gmock.h>

namespace somniva {

class WindowsTest : public testing::Test, public TDisplayContext {
protected:
    static constexpr const char* EdfName = "night.edf";
    static constexpr const char* ManName = "night.man";

    explicit WindowsTest(fixtures::ScreenMode mode = fixtures::ScreenMode::Vga640x480)
        : screen(sandbox, mode)
    {
    }
    ~WindowsTest() override { host::SetFileFault({}); }

    TAnalysisWindow* EventWindow() const override { return events.get(); }
    void RedrawOthers(const TSignalWindow&) const override { events->Redraw(); }
    std::optional<std::string> AutomaticAnalysisFile() const override { return automatic; }

    // The first 30 s, over the 600 columns from 20. The window stands off the screen's edge, so
    // that its columns are not the screen's.
    void OpenSignals()
    {
        fixtures::PutRecording(EdfName, recording);
        signals = TEdfSignalWindow::Open(*this, EdfName, {12, 0, 639, 299});
        ASSERT_TRUE(signals && signals->SetMargins(20, 620));
        signals->Active = true;
        Display(0, 30);
    }

    void OpenEvents(const std::vector<night::Scoring>& scorings = {})
    {
        fixtures::PutScorings(ManName, recording, scorings);
        events = TAnalysisWindow::Open(*this, ManName, {0, 300, 639, -1});
        ASSERT_TRUE(events);
    }

    void Display(int start, int end)
    {
        signals->StartSeconds = start;
        signals->EndSeconds = end;
    }

    TEdfTrace& AddTrace(const std::vector<int>& components, int position = 100)
    {
        TEdfTrace& trace = signals->InsertTrace(std::make_unique<TEdfTrace>(*signals));
        EXPECT_TRUE(trace.SetComponents(components));
        trace.SetPosition(position);
        signals->ActiveTrace = &trace;
        return trace;
    }

    // The place on the screen of a moment in the EDF window.
    TPoint At(Extended time) const { return {signals->Inner.X1 + signals->ColumnOf(time), 150}; }

    // The main loop, for as long as the script lasts.
    void Play()
    {
        while (EventPending() || !screen.Finished()) {
            if (EventPending()) {
                TInputEvent event = GetEventQueued();
                signals->HandleEvent(event);
            } else {
                WaitForEvent();
            }
            signals->Idle();
        }
    }

    fixtures::Sandbox sandbox;
    fixtures::ScriptedScreen screen;
    night::Recording recording{.Signals = {{"EEG", 10, fixtures::Sine(1, 50, 10)}}, .Records = 900};
    std::optional<std::string> automatic;
    std::unique_ptr<TEdfSignalWindow> signals;
    std::unique_ptr<TAnalysisWindow> events;
};

} // namespace somniva
