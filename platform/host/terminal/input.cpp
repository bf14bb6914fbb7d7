#include "platform/host/terminal/input.h"

#include "platform/host/terminal/modes.h"

#include <cerrno>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace host {
namespace {

// The bytes of one key come closer together than this; an Esc that stays alone is the key.
constexpr Milliseconds SequenceGap{50};

enum class Arrival { Byte, Nothing, End };

std::string pending;
bool afterReturn = false;

// One byte at a time: what this program does not need stays there for the next one.
Arrival ReadByte(Milliseconds limit)
{
    // In the background the keys are somebody else's, but a hang-up is still reported.
    const bool ours = !InputIsTerminal() || TakeTerminal();
    pollfd request{STDIN_FILENO, static_cast<short>(ours ? POLLIN : 0), 0};
    if (poll(&request, 1, static_cast<int>(limit.count())) <= 0)
        return Arrival::Nothing;

    char byte = 0;
    const ssize_t count = read(STDIN_FILENO, &byte, 1);
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
        return Arrival::Nothing;
    if (count <= 0)
        return Arrival::End;
    // CR LF is one Enter.
    if (!(std::exchange(afterReturn, byte == '\r') && byte == '\n'))
        pending += byte;
    return Arrival::Byte;
}

} // namespace

TerminalInput ReadTerminal(Milliseconds limit)
{
    for (;;) {
        if (const auto decoded = DecodeInput(pending)) {
            pending.erase(0, decoded->Length);
            return decoded->Input;
        }
        const Arrival arrival = ReadByte(pending.empty() ? limit : SequenceGap);
        if (arrival == Arrival::Byte)
            continue;
        if (std::exchange(pending, {}) == "\x1B")
            return KeyStroke{Key::Esc};
        return arrival == Arrival::End ? EndOfInput{} : TerminalInput{};
    }
}

} // namespace host
