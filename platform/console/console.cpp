#include "platform/console/console.h"

#include "platform/dos/code_page.h"
#include "platform/host/terminal/modes.h"
#include "platform/host/terminal/output.h"

#include <algorithm>
#include <string>

namespace console {
namespace {

using host::Control;
using host::Sequence;

constexpr int TabSize = 8;

// The terminal is never asked where its cursor is: all moves are relative to this copy. Behind a
// full row `column` is one more than the width.
int column = 1, row = 1;
int lastUsedRow = 0;
std::uint8_t textAttr = NormalAttr;
bool (*playTones)(std::span<const host::Tone>) = nullptr;

// The colours hold for this one piece of output, so no way of ending can leave them behind.
void SendInColour(const std::string& bytes)
{
    if (textAttr == NormalAttr || bytes.empty())
        host::WriteOutput(bytes);
    else
        host::WriteOutput(host::NativeColourSequence(textAttr) + bytes +
                          Sequence(Control::PlainText));
}

void NextRow()
{
    column = 1;
    if (!IsTerminal() || row < host::SizeOfTerminal().Rows)
        ++row;
    else
        lastUsedRow = std::max(lastUsedRow - 1, 0);
}

// Moves the copy of the cursor and answers the bytes that do the same on the terminal.
std::string Put(char ch, int width)
{
    switch (ch) {
    case '\a': return IsTerminal() ? "\a" : "";
    case '\r':
        if (!IsTerminal())
            return "";
        column = 1;
        return "\r";
    case '\n': NextRow(); return "\n";
    case '\b':
        if (!IsTerminal() || column == 1 || column > width)
            return "";
        --column;
        return "\b \b";
    case '\t': {
        std::string blanks;
        for (int count = TabSize - (column - 1) % TabSize; count > 0; --count)
            blanks += Put(' ', width);
        return blanks;
    }
    }
    if (IsTerminal() && column > width)
        NextRow();
    ++column;
    lastUsedRow = std::max(lastUsedRow, row);
    return dos::ToPrintableUtf8(ch);
}

} // namespace

bool IsTerminal()
{
    return host::OutputIsTerminal();
}

void Write(std::string_view text)
{
    const int width = Width();
    std::string bytes;
    for (const char ch : text)
        bytes += Put(ch, width);
    SendInColour(bytes);
}

void WriteLine(std::string_view text)
{
    Write(std::string(text) + "\n");
}

void SetTextAttr(std::uint8_t attribute)
{
    textAttr = attribute;
}

int Width()
{
    return host::SizeOfTerminal().Columns;
}

int WhereX()
{
    return column;
}

int WhereY()
{
    return row;
}

void GotoXY(int x, int y)
{
    if (!IsTerminal()) {
        Write(std::string(std::max(y - row, 0), '\n'));
        Write(std::string(std::max(x - column, 0), ' '));
        return;
    }
    const host::TerminalSize size = host::SizeOfTerminal();
    x = std::clamp(x, 1, size.Columns);
    y = std::clamp(y, 1, size.Rows);
    // Line feeds make room below when the program was started at the foot of the screen.
    std::string moves = "\r" + std::string(std::max(y - row, 0), '\n');
    if (y < row)
        moves += Sequence(Control::MoveUp, row - y);
    if (x > 1)
        moves += Sequence(Control::MoveRight, x - 1);
    host::WriteOutput(moves);
    column = x;
    row = y;
}

void GotoFreeRow()
{
    if (row <= lastUsedRow)
        Write(std::string(lastUsedRow - row + 1, '\n'));
    else if (column > 1)
        Write("\r");
}

void ClrScr()
{
    GotoFreeRow();
    host::WriteOutput(Sequence(Control::ClearScreen));
    column = row = 1;
    lastUsedRow = 0;
}

void ClrEol()
{
    // Behind a full row the terminal would take the last character with it.
    if (column <= Width())
        SendInColour(Sequence(Control::ClearToLineEnd));
}

void Bell(std::span<const host::Tone> tones)
{
    if (!playTones || !playTones(tones))
        Write("\a");
}

void UseSoundDevice(bool (*play)(std::span<const host::Tone> tones))
{
    playTones = play;
}

void SetLargeCursor(bool large)
{
    const std::string normal = Sequence(Control::NormalCursor);
    host::ChangeTerminal(large ? Sequence(Control::LargeCursor) : normal, normal);
}

} // namespace console
