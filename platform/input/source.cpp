/*
 * Connects the current source of input with the modelled keyboard and mouse. Polls and waits go to
 * the console's or the screen's source, which calls the Deliver functions, and these change the
 * devices. A closed window is only noted at delivery; WaitForEvent acts on it before and after its
 * wait, where the close query can run and the program can end.
 */
#include "platform/input/source.h"

#include "platform/dos/program.h"
#include "platform/host/process.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"

#include <algorithm>

namespace input {
namespace {

using namespace std::chrono_literals;

constexpr host::Milliseconds PollInterval = 4ms;
// Bounds the delay of whatever a loop does by the clock, and of a signal that just misses a wait.
constexpr host::Milliseconds LongestWait = 100ms;
// A held button repeats once a tick.
constexpr host::Milliseconds LongestWaitWithButtonDown = 20ms;

Source* consoleSource = nullptr;
Source* screenSource = nullptr;
bool onScreen = false;
bool buttonDown = false;
host::Milliseconds lastPoll{};

// Goes from No to Requested at a close, and to Asking while the query runs. The query may run
// dialogs that wait themselves; Asking keeps those waits from starting it again, and further
// closes are ignored until it has answered.
enum class Closing { No, Requested, Asking };
Closing closing = Closing::No;
std::function<bool()> closeQuery;

Source* Current()
{
    return onScreen ? screenSource : consoleSource;
}

pc::MouseDriver& Mouse()
{
    return pc::TheMachine().Device<pc::MouseDriver>();
}

void EndIfRequestedOrClosed()
{
    if (closing == Closing::Requested) {
        closing = Closing::Asking;
        if (!closeQuery || closeQuery())
            host::RequestEnd();
        closing = Closing::No;
    }
    dos::EndIfRequested();
}

} // namespace

void InstallDevices()
{
    pc::TheMachine().Device<pc::Keyboard>();
    Mouse().OnPlaced = [](int x, int y) {
        if (Source* source = Current())
            source->MovePointer(x, y);
    };
}

void DeliverKey(KeyWord key)
{
    pc::TheMachine().Device<pc::Keyboard>().Press(key);
}

void DeliverMouseMove(int x, int y)
{
    Mouse().Move(x, y);
}

void DeliverMouseButtons(std::uint8_t buttonsDown)
{
    buttonDown = buttonsDown != 0;
    Mouse().SetButtons(buttonsDown);
}

void DeliverClose()
{
    if (closing == Closing::No)
        closing = Closing::Requested;
}

void SetCloseQuery(std::function<bool()> mayClose)
{
    closeQuery = std::move(mayClose);
}

void SetConsoleSource(Source* source)
{
    consoleSource = source;
}

void SetScreenSource(Source* source)
{
    screenSource = source;
}

void UseScreenSource(bool on)
{
    if (onScreen && !on && screenSource)
        screenSource->Close();
    onScreen = on;
}

bool UserAtDisplay()
{
    return screenSource && screenSource->HasDisplay();
}

void ShowScreen()
{
    if (Source* source = Current())
        source->Show();
}

void PollSource()
{
    const host::Milliseconds now = host::TheClock().Elapsed();
    // After a poll at 1000 ms, calls up to 1003 ms return at once and one at 1004 ms polls. A
    // clock that reads earlier than lastPoll polls too, instead of holding up input until it
    // catches up.
    if (now >= lastPoll && now < lastPoll + PollInterval)
        return;
    lastPoll = now;
    if (Source* source = Current())
        source->Poll();
}

void WaitForEvent(host::Milliseconds limit)
{
    EndIfRequestedOrClosed();
    // The default limit comes down to 100 ms, or 20 ms with a button held, and a negative one
    // becomes 0.
    limit = std::clamp(limit, 0ms, buttonDown ? LongestWaitWithButtonDown : LongestWait);
    if (Source* source = Current())
        source->Wait(limit);
    else
        host::TheClock().Sleep(limit);
    EndIfRequestedOrClosed();
}

} // namespace input
