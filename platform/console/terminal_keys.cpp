#include "platform/console/terminal_keys.h"

#include "platform/console/console.h"
#include "platform/dos/code_page.h"
#include "platform/dos/program.h"
#include "platform/host/terminal/input.h"
#include "platform/host/terminal/modes.h"
#include "platform/input/key_words.h"
#include "platform/input/source.h"

#include <cstdio>

namespace console {
namespace {

int waitsForEnter = 0;

void Deliver(const host::KeyStroke& stroke)
{
    if (stroke.Character >= 0x80) {
        for (const unsigned char byte : dos::EncodeUtf8(stroke.Character))
            input::DeliverKey(byte);
    } else if (const auto word = input::KeyWordOf(stroke)) {
        input::DeliverKey(*word);
    }
}

void HandleEndOfInput()
{
    dos::EndIfRequested(); // a hang-up ends the input too
    if (waitsForEnter > 0) {
        input::DeliverKey(input::kbEnter);
        return;
    }
    GotoFreeRow();
    std::fputs("The input ended before the question was answered.\n", stderr);
    dos::Halt(1);
}

class TerminalKeys : public input::Source {
public:
    void Poll() override {}

    void Wait(host::Milliseconds limit) override
    {
        const host::TerminalInput read = host::ReadTerminal(limit);
        if (const auto* stroke = std::get_if<host::KeyStroke>(&read))
            Deliver(*stroke);
        else if (std::holds_alternative<host::EndOfInput>(read))
            HandleEndOfInput();
    }
};

} // namespace

void UseTerminalKeys()
{
    static TerminalKeys keys;
    input::SetConsoleSource(&keys);
    dos::AddExitProc([] {
        input::SetConsoleSource(nullptr);
        GotoFreeRow();
        host::ReleaseTerminal();
    });
}

EnterAtEndOfInput::EnterAtEndOfInput()
{
    ++waitsForEnter;
}

EnterAtEndOfInput::~EnterAtEndOfInput()
{
    --waitsForEnter;
}

} // namespace console
