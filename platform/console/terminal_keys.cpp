/*
 * Turns what the terminal sends into keys and mouse events for the input module. Wait() reads one
 * item and hands it to the Deliver() that fits, or to HandleEndOfInput() when nothing more will
 * come. Two counters, raised and lowered by the scope objects at the end, decide whether the end
 * of input stands for Enter and whether clicks count.
 */
#include "platform/console/terminal_keys.h"

#include "platform/console/console.h"
#include "platform/dos/code_page.h"
#include "platform/dos/program.h"
#include "platform/host/terminal/input.h"
#include "platform/host/terminal/modes.h"
#include "platform/input/key_words.h"
#include "platform/input/source.h"

#include <cstdio>
#include <utility>

namespace console {
namespace {

// The mouse driver counts text cells in pixels.
constexpr int CellSize = 8;

int waitsForEnter = 0;
int clicksWanted = 0;
bool leftDown = false;

void Deliver(const host::KeyStroke& stroke)
{
    // U+00E9 goes on as two keys, 0xC3 and 0xA9. An ASCII or special key without a key word is
    // dropped.
    if (stroke.Character >= 0x80) {
        for (const unsigned char byte : dos::EncodeUtf8(stroke.Character))
            input::DeliverKey(byte);
    } else if (const auto word = input::KeyWordOf(stroke)) {
        input::DeliverKey(*word);
    }
}

void Deliver(const host::TerminalClick& click)
{
    // An up may belong to another button, or to a press from before the clicks were wanted.
    if (clicksWanted == 0 || click.Down == leftDown)
        return;
    // The position goes first, so that the button changes where the click was. Column 10 becomes
    // pixel 80.
    input::DeliverMouseMove(click.Column * CellSize, click.Row * CellSize);
    leftDown = click.Down;
    input::DeliverMouseButtons(leftDown ? input::mbLeftButton : 0);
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
        else if (const auto* click = std::get_if<host::TerminalClick>(&read))
            Deliver(*click);
        else if (std::holds_alternative<host::EndOfInput>(read))
            HandleEndOfInput();
    }
};

} // namespace

void UseTerminalKeys()
{
    // Static, because the pointer handed over must stay good after this function returns.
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

ClicksWanted::ClicksWanted()
{
    // Nested objects share one request: the first switches the reports on, the last one to go
    // switches them off.
    if (clicksWanted++ == 0)
        host::ReportTerminalClicks(true);
}

ClicksWanted::~ClicksWanted()
{
    if (--clicksWanted > 0)
        return;
    host::ReportTerminalClicks(false);
    // The terminal will not say when the button goes up.
    if (std::exchange(leftDown, false))
        input::DeliverMouseButtons(0);
}

} // namespace console
