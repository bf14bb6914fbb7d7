// Where keys and mouse actions come from, and how a program waits for them. A source (the
// terminal, the window, a test's script) feeds the modelled PC's keyboard and mouse; the program
// reads those through "platform/input/event_reader.h".
#pragma once

#include "platform/host/clock.h"
#include "platform/input/event.h"

#include <functional>

namespace input {

class Source {
public:
    virtual ~Source() = default;

    // Delivers what has arrived, without waiting.
    virtual void Poll() = 0;
    // Shows the user what was drawn, sleeps until input or a signal arrives but no longer than
    // `limit`, and delivers.
    virtual void Wait(host::Milliseconds limit) = 0;

    // The rest concerns sources of the graphics screen.
    virtual bool HasDisplay() { return false; }
    virtual void Show() {}
    virtual void MovePointer(int /*x*/, int /*y*/) {}
    // Graphics mode has ended.
    virtual void Close() {}
};

// Gives the machine its keyboard and its mouse, unless it has them.
void InstallDevices();

// For sources.
void DeliverKey(KeyWord key);
void DeliverMouseMove(int x, int y);
void DeliverMouseButtons(std::uint8_t buttonsDown);
// The user has closed the window, which ends the program at its next wait.
void DeliverClose();

// Asked before a closed window ends the program. It may run dialogs; false lets the program go on.
void SetCloseQuery(std::function<bool()> mayClose);

// The screen's source is in use during graphics mode, the console's otherwise. Null removes one.
void SetConsoleSource(Source* source);
void SetScreenSource(Source* source);
void UseScreenSource(bool on);

// Whether somebody can see the graphics screen and answer.
bool UserAtDisplay();

// Shows what was drawn now, if the screen's window is open. Waiting does that by itself.
void ShowScreen();

// Asks the source, but only every few milliseconds. The event readers call it.
void PollSource();

// What a loop calls when no event is pending. Returns when input has arrived, and after `limit`
// or a tenth of a second at the latest. Does not return when the program was asked to end.
void WaitForEvent(host::Milliseconds limit = host::Milliseconds::max());

} // namespace input
