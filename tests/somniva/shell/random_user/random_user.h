// A user who works SOMNIVA at random: chooses any command that the menu offers, fumbles with keys
// and mouse in whatever comes up, and finds the way back to the main loop. The same seed gives the
// same session.
#pragma once

#include "platform/input/source.h"
#include "tests/fixtures/sandbox.h"

#include <deque>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

namespace somniva {

class RandomUser : private input::Source {
public:
    // Takes the place of the screen's source.
    RandomUser(fixtures::FakeClock& sandboxClock, unsigned seed);
    ~RandomUser() override;

    // For the next run of the program: that many commands, and then End program. The user may also
    // stumble on that item earlier.
    void Plan(int commands);

    std::function<void()> OnEveryWait;
    // With no dialog and no menu on the screen.
    std::function<void()> InMainLoop;

private:
    void Poll() override {}
    void Wait(host::Milliseconds limit) override;
    bool HasDisplay() override { return true; }

    int Below(int limit) { return static_cast<int>(random() % limit); }
    bool OneIn(int cases) { return Below(cases) == 0; }
    template <typename Choices>
    auto AnyOf(const Choices& choices)
    {
        return choices[Below(std::size(choices))];
    }

    // Each of these adds actions.
    void FindMainLoop();
    void NextCommand();
    std::uint16_t ChooseCommand();
    void WorkCommand(std::uint16_t command);
    void Score();
    void FumbleInDialog();
    void FumbleAnywhere();
    void Press(std::initializer_list<input::KeyWord> keys);
    void Type(std::string_view text);
    void Retype(std::string_view text);
    void MoveMouse();
    void Drag(std::uint8_t button);
    void Pause(host::Milliseconds time);

    fixtures::FakeClock& clock;
    std::mt19937 random;
    std::deque<std::function<void()>> actions; // one for each time that the program waits
    int commandsLeft = 0;
    int attemptsToLeave = 0;
};

} // namespace somniva
