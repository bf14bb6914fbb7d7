/*
 * Checks the order in which events reach the program, the translation of keys, the timing of mouse
 * buttons and the ways in which waiting ends. A scripted screen supplies keys, mouse actions and
 * the passing of time, and RunScript plays it to its end and collects what arrives. A test may add
 * to the script afterwards and play on from there, with buttons still held and the extended
 * keyboard still switched as before.
 */
#include "somniva/support/input/events.h"

#include "platform/dos/program.h"
#include "platform/graphics/screen.h"
#include "platform/host/process.h"
#include "platform/input/key_words.h"
#include "somniva/support/input/ext_keyboard.h"
#include "tests/fixtures/screen/scripted_screen.h"

#include <gmock/gmock.h>

namespace somniva {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Events : testing::Test {
    std::vector<TInputEvent> RunScript()
    {
        std::vector<TInputEvent> events;
        // Empties the queue before it waits, since waiting is what moves the script on. The loop
        // ends only when both are used up; a further wait would throw.
        while (EventPending() || !screen.Finished()) {
            if (EventPending())
                events.push_back(GetEventQueued());
            else
                WaitForEvent();
        }
        return events;
    }

    std::vector<input::KeyWord> Keys()
    {
        std::vector<input::KeyWord> keys;
        for (const TInputEvent& event : RunScript())
            keys.push_back(event.KeyCode);
        return keys;
    }

    // The sandbox must be declared first, because the screen is built on it and has to be
    // destroyed before it.
    fixtures::Sandbox sandbox;
    fixtures::ScriptedScreen screen{sandbox};
};

TEST_F(Events, TenThatWerePutBackComeFirstThenTheMouseThenTheKeys)
{
    screen.Press(kbEnter).MoveTo(5, 6).MoveTo(7, 8).TypeAhead();
    // Puts back one more than there is room for. The first ten come out in their order, and the
    // eleventh is dropped, since the next event is the mouse's.
    for (std::uint16_t command = 1; command <= 11; ++command)
        PutBackEvent({.What = evCommand, .Command = command});
    for (std::uint16_t command = 1; command <= 10; ++command)
        EXPECT_TRUE(EventPending() && IsCommandEvent(command, GetEventQueued()));
    // Of two moves that nobody fetched only the last position remains, and it precedes the key
    // although the key was pressed first.
    EXPECT_THAT(RunScript(), ElementsAre(TInputEvent{.What = evMouseMove, .X = 7, .Y = 8},
                                         TInputEvent{.What = evKeyDown, .KeyCode = kbEnter}));
    EXPECT_EQ(GetEventQueued().What, evNothing);
}

TEST_F(Events, TheHookMakesGreyKeysReadLikeTheirTwins)
{
    screen.Press({0x4BE0, 0xE00D, 0x84E0, kbCtrlDel, kbCtrlUp, kbAltLeft, kbGrayPlus});
    EXPECT_THAT(Keys(), ElementsAre(kbLeft, kbEnter, kbCtrlPgUp, kbCtrlDel, kbCtrlUp, kbAltLeft,
                                    kbGrayPlus));
    // With the hook off, Ctrl+Del no longer arrives at all, while an ordinary key such as F1 still
    // does.
    SetExtKeyboard(false);
    screen.Press({kbCtrlDel, kbF1});
    EXPECT_THAT(Keys(), ElementsAre(kbF1));
}

TEST_F(Events, NoKeyIsLostOrReorderedWhileLongWorkLooksForEsc)
{
    std::vector<input::KeyWord> typed;
    for (int i = 0; i < 500; ++i) {
        typed.push_back(input::KeyWordOf(static_cast<char>('a' + i % 26)));
        screen.Press(typed.back());
        if (i == 300)
            screen.Press(kbEsc);
    }
    screen.TypeAhead();
    // The Esc lies behind 301 letters. Taking it must remove just that key and leave the letters
    // before and after it in order.
    EXPECT_TRUE(input::TakeKey(kbEsc));
    EXPECT_FALSE(input::TakeKey(kbEsc));
    EXPECT_EQ(Keys(), typed);
}

TEST_F(Events, ADoubleClickIsTheSameButtonOnTheSameSpotWithinEightTicks)
{
    // A tick lasts about 55 ms, so eight are about 440 ms: 300 ms is soon enough and 500 ms is too
    // late. The fourth click is on another spot and the fifth uses another button.
    screen.Click(9, 9).Pass(300ms).Click(9, 9);
    screen.Pass(500ms).Click(9, 9).Click(10, 9).Click(10, 9, mbRightButton);
    std::vector<bool> doubles;
    for (const TInputEvent& event : RunScript()) {
        if (event.What == evMouseDown)
            doubles.push_back(event.Double);
    }
    EXPECT_THAT(doubles, ElementsAre(false, true, false, false, false));
}

TEST_F(Events, AHeldButtonRepeatsEveryTickAfterEight)
{
    const auto repeats = [&] {
        return std::ranges::count(RunScript(), evMouseAuto, &TInputEvent::What);
    };
    screen.ButtonDown().Pass(380ms);
    EXPECT_EQ(repeats(), 0);
    screen.Pass(620ms);
    // One second after the press, about 560 ms remain beyond the first eight ticks, which gives
    // ten or eleven repeats; the tolerance covers where the ticks fall.
    EXPECT_NEAR(repeats(), 11, 1);
    screen.ButtonUp().Pass(1s);
    EXPECT_EQ(repeats(), 0);
}

TEST_F(Events, AScriptThatRunsOutFailsInsteadOfHanging)
{
    graphics::Screen().OutTextXY(3, 5, "Erase 20 epochs?");
    // The exception quotes the text on the screen, so a failing test shows which question the
    // program was waiting on.
    EXPECT_THAT(NextEvent, testing::ThrowsMessage<std::runtime_error>(
                               testing::EndsWith("shows:\nErase 20 epochs?\n")));
}

TEST_F(Events, ARequestToEndIsHonouredWhileWaiting)
{
    screen.Then(host::RequestEnd);
    // The handler writes to the error output because that is what EXPECT_EXIT compares.
    dos::SetEndHandler([] { std::fputs("saved", stderr); });
    EXPECT_EXIT(NextEvent(), testing::ExitedWithCode(0), "saved");
    // The exit took place in a child process, so here the handler is still set and would stay for
    // later tests.
    dos::SetEndHandler({});
}

} // namespace
} // namespace somniva
