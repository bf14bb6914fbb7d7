#include "platform/host/terminal/output.h"

#include "platform/host/process.h"

#include <cstdio>
#include <string_view>
#include <sys/ioctl.h>
#include <unistd.h>

// Last, because they define many everyday words as macros.
#include <curses.h>
#include <term.h>

namespace host {
namespace {

constexpr int Black = 0, Grey = 7, Bright = 8;

// In the order of Control.
constexpr const char* CapabilityNames[] = {
    "clear", "el",    "cup",   "cuu",   "cuf",   "sgr0",  "bold",  "blink",
    "rev",   "setaf", "setab", "civis", "cnorm", "cvvis", "smcup", "rmcup",
};

bool LoadTerminal()
{
    if (!isatty(STDOUT_FILENO) || !GetSetting("TERM"))
        return false;
    // A terminal that is too new for this machine's database understands what xterm does.
    int error = 0;
    return (setupterm(nullptr, STDOUT_FILENO, &error) == OK ||
            setupterm("xterm", STDOUT_FILENO, &error) == OK) &&
           tigetstr("cup") != nullptr;
}

// The PC counts blue, green, red; terminals count red, green, blue.
int TerminalColour(int colour)
{
    return (colour & 0b1010) | (colour & 1) << 2 | (colour & 4) >> 2;
}

std::string ForegroundSequence(int colour)
{
    if (colour >= Bright && tigetnum("colors") < 16)
        return Sequence(Control::Bold) + ForegroundSequence(colour - Bright);
    return Sequence(Control::Foreground, TerminalColour(colour));
}

std::string SequenceIf(bool wanted, Control control)
{
    return wanted ? Sequence(control) : "";
}

} // namespace

bool OutputIsTerminal()
{
    static const bool loaded = LoadTerminal();
    return loaded;
}

bool TerminalReportsMouse()
{
    // Terminals that report the mouse announce the key that its reports begin with.
    static const bool reports = [] {
        if (!OutputIsTerminal())
            return false;
        const char* prefix = tigetstr("kmous");
        return prefix && prefix != reinterpret_cast<char*>(-1) &&
               std::string_view(prefix).starts_with("\x1B[");
    }();
    return reports;
}

TerminalSize SizeOfTerminal()
{
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0)
        return {};
    return {size.ws_col, size.ws_row};
}

void WriteOutput(std::string_view bytes)
{
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

std::string Sequence(Control control, int first, int second)
{
    const char* pattern =
        OutputIsTerminal() ? tigetstr(CapabilityNames[static_cast<int>(control)]) : nullptr;
    const char* expanded = pattern ? tiparm(pattern, first, second) : nullptr;
    if (!expanded)
        return {};

    // tputs resolves the padding, and hands out its result byte by byte.
    static std::string sequence;
    sequence.clear();
    tputs(expanded, 1, [](int byte) {
        sequence += static_cast<char>(byte);
        return byte;
    });
    return sequence;
}

std::string ColourSequence(std::uint8_t attribute)
{
    if (!OutputIsTerminal())
        return {};
    const int foreground = attribute & 0x0F, background = attribute >> 4 & 7;
    const std::string start =
        Sequence(Control::PlainText) + SequenceIf(attribute & 0x80, Control::Blink);
    if (tigetnum("colors") < 8) {
        return start + SequenceIf(foreground >= Bright, Control::Bold) +
               SequenceIf(background > (foreground & 7), Control::Reverse);
    }
    return start + ForegroundSequence(foreground) +
           Sequence(Control::Background, TerminalColour(background));
}

std::string NativeColourSequence(std::uint8_t attribute)
{
    const int colours = attribute & 0x77;
    const bool reversed = colours == (Grey << 4 | Black);
    if (!reversed && colours != (Black << 4 | Grey))
        return ColourSequence(attribute);
    return Sequence(Control::PlainText) + SequenceIf(reversed, Control::Reverse) +
           SequenceIf(attribute & Bright, Control::Bold) +
           SequenceIf(attribute & 0x80, Control::Blink);
}

} // namespace host
