// Taking the terminal over and giving it back. A crash gives it back too, and so does Ctrl-Z until
// the terminal is taken again.
#pragma once

#include <string_view>

namespace host {

bool InputIsTerminal();

// Keys arrive one by one and without echo; Ctrl-C stays a signal. False, with nothing changed,
// when the input is no terminal or the program is in the background.
bool TakeTerminal();
bool TerminalIsTaken();

// Sends `sequence` to a terminal that is taken, and `undo` when it is given back.
void ChangeTerminal(std::string_view sequence, std::string_view undo);

void ReleaseTerminal();

// While they are wanted, a terminal that can report mouse clicks does so whenever it is taken.
// Giving it back ends the reports.
void ReportTerminalClicks(bool wanted);

} // namespace host
