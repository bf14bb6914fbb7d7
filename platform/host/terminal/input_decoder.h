// Turns the bytes that a terminal sends into keys and mouse clicks.
#pragma once

#include "platform/host/key_stroke.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

namespace host {

// What makes a terminal send clicks, and stop again. One that does not know the second part sends
// its reports in the short form.
inline constexpr std::string_view ReportClicks = "\x1B[?1000h\x1B[?1006h";
inline constexpr std::string_view ReportNoClicks = "\x1B[?1006l\x1B[?1000l";

// The left button going down or up, on a cell counted from 0. A report in the short form does not
// say which button went up.
struct TerminalClick {
    int Column = 0, Row = 0;
    bool Down = false;
};

struct EndOfInput {};

// Nothing is what a timeout and an unknown sequence give.
using TerminalInput = std::variant<std::monostate, KeyStroke, TerminalClick, EndOfInput>;

struct DecodedInput {
    TerminalInput Input;
    std::size_t Length; // of the bytes that it took
};

// The first input in `bytes`. Empty when it takes more bytes to tell.
std::optional<DecodedInput> DecodeInput(std::string_view bytes);

} // namespace host
