// Standard input as the keyboard while there is no graphics screen. It is read only while the
// program waits, so an unattended run leaves it alone. A character beyond ASCII arrives as its
// UTF-8 bytes, without scan codes.
#pragma once

namespace console {

// For main(). The exit chain gives the terminal back, with the cursor below all messages.
void UseTerminalKeys();

// Input from a pipe or a file comes to an end. A wait for a key then ends the program with a
// message and exit code 1, unless one of these says that Enter is all that is waited for.
class EnterAtEndOfInput {
public:
    EnterAtEndOfInput();
    EnterAtEndOfInput(const EnterAtEndOfInput&) = delete;
    EnterAtEndOfInput& operator=(const EnterAtEndOfInput&) = delete;
    ~EnterAtEndOfInput();
};

// While one of these lives, a click in a terminal that reports the mouse reaches the program as the
// mouse's left button, in a text cell. The terminal is asked for reports only meanwhile, and stops
// sending them on every way out. Clicks in input from a pipe or a file count as well.
class ClicksWanted {
public:
    ClicksWanted();
    ClicksWanted(const ClicksWanted&) = delete;
    ClicksWanted& operator=(const ClicksWanted&) = delete;
    ~ClicksWanted();
};

} // namespace console
