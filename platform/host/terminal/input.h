// Keys and clicks from standard input, whether that is a terminal, a pipe or a file.
#pragma once

#include "platform/host/clock.h"
#include "platform/host/terminal/input_decoder.h"

namespace host {

// Sleeps until there is input, a signal arrives or `limit` has passed. A terminal is taken first.
TerminalInput ReadTerminal(Milliseconds limit);

} // namespace host
