// Standard output, and the control sequences of the terminal behind it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// False when the output is redirected or the terminal cannot place its cursor.
bool OutputIsTerminal();
// Whether the terminal says that it reports mouse buttons.
bool TerminalReportsMouse();

struct TerminalSize {
    int Columns = 80, Rows = 25;
    bool operator==(const TerminalSize&) const = default;
};
TerminalSize SizeOfTerminal();

void WriteOutput(std::string_view bytes);

enum class Control {
    ClearScreen,
    ClearToLineEnd,
    MoveTo, // row and column, from 0
    MoveUp,
    MoveRight,
    PlainText,
    Bold,
    Blink,
    Reverse,
    Foreground, // the terminal's own colour number
    Background,
    HideCursor,
    NormalCursor,
    LargeCursor,
    EnterSecondScreen,
    LeaveSecondScreen,
};

// Empty when the terminal cannot do that.
std::string Sequence(Control control, int first = 0, int second = 0);

// Selects a PC attribute byte: foreground in bits 0-3, background in bits 4-6, blink in bit 7.
std::string ColourSequence(std::uint8_t attribute);
// The same, except that black and grey stand for the colours that the user chose for the terminal.
std::string NativeColourSequence(std::uint8_t attribute);

} // namespace host
