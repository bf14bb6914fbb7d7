/*
 * Shows the grid on a terminal and reads input from it. Show takes the terminal when needed, sends
 * the rows that differ from the last grid and remembers the size it painted for. Wait compares
 * that size with the present one and comes back empty when they differ, so its caller has to call
 * Show again before the next Wait. Origin centres the screen, for output and for clicks alike.
 */
#include "platform/textui/terminal_display.h"

#include "platform/dos/code_page.h"
#include "platform/dos/program.h"
#include "platform/host/terminal/input.h"
#include "platform/host/terminal/modes.h"

#include <algorithm>
#include <cstdio>

namespace textui {
namespace {

using host::Control;
using host::Sequence;

// Most terminals open one row short of a PC's screen, and that row is only desktop.
constexpr int Columns = 80, Rows = 25, FewestRows = 24;
constexpr const char* TooSmall = "This program needs a terminal of at least 80 x 24 characters.";
// How soon a new size of the terminal is noticed.
constexpr host::Milliseconds Patience{100};

bool Fits(host::TerminalSize size)
{
    return size.Columns >= Columns && size.Rows >= FewestRows;
}

[[noreturn]] void Refuse(const char* message)
{
    std::fprintf(stderr, "%s\n", message);
    dos::Halt(1);
}

bool TakeScreen()
{
    if (!host::TakeTerminal())
        return false;
    // Each change is handed over together with the sequence that undoes it.
    host::ChangeTerminal(Sequence(Control::EnterSecondScreen),
                         Sequence(Control::PlainText) + Sequence(Control::ClearScreen) +
                             Sequence(Control::NormalCursor) +
                             Sequence(Control::LeaveSecondScreen));
    host::ChangeTerminal(host::ReportClicks, host::ReportNoClicks);
    return true;
}

std::string BytesOf(const std::vector<Cell>& row)
{
    std::string bytes;
    // Starts empty, so that the first cell sets its colour in any case. Rows are sent singly and
    // cannot rely on the colour that an earlier one left; within a row only a change costs a
    // sequence.
    std::optional<Attribute> colour;
    for (const Cell& cell : row) {
        if (cell.Colour != colour)
            bytes += host::ColourSequence(*(colour = cell.Colour));
        bytes += dos::ToPrintableUtf8(cell.Character);
    }
    return bytes;
}

} // namespace

TerminalDisplay::TerminalDisplay()
{
    // The checks come before anything is changed on the terminal, so the message appears on the
    // user's ordinary screen.
    if (!host::InputIsTerminal() || !host::OutputIsTerminal())
        Refuse("This program needs a terminal.");
    if (!Fits(host::SizeOfTerminal()))
        Refuse(TooSmall);
    dos::AddExitProc(host::ReleaseTerminal);
}

TerminalDisplay::~TerminalDisplay()
{
    host::ReleaseTerminal();
}

Point TerminalDisplay::Size() const
{
    // 24 rows on a terminal of that height, 25 on any higher one.
    return {Columns, std::clamp(host::SizeOfTerminal().Rows, FewestRows, Rows)};
}

void TerminalDisplay::Show(const CellGrid& grid)
{
    // Must be found out before TakeScreen: afterwards the terminal counts as taken, and the rows
    // in shown would wrongly pass for still visible.
    const bool intact = host::TerminalIsTaken() && terminal == host::SizeOfTerminal();
    if (!host::TerminalIsTaken() && !TakeScreen())
        return;

    std::string bytes = Sequence(Control::HideCursor);
    if (!intact) {
        terminal = host::SizeOfTerminal();
        // With no rows remembered, each row of the grid counts as changed. On a terminal that is
        // too small this stays empty and only the message is sent.
        shown = {};
        bytes += Sequence(Control::PlainText) + Sequence(Control::ClearScreen);
        bytes += Fits(terminal) ? "" : TooSmall;
    }
    if (Fits(terminal)) {
        for (int y = 0; y < std::ssize(grid.Rows); ++y) {
            if (y >= std::ssize(shown.Rows) || shown.Rows[y] != grid.Rows[y])
                bytes += MoveTo({0, y}) + BytesOf(grid.Rows[y]);
        }
        // The cursor was hidden for the painting and comes back only if a view placed it.
        if (grid.Cursor)
            bytes += MoveTo(*grid.Cursor) + Sequence(Control::NormalCursor);
        shown = grid;
    }
    host::WriteOutput(bytes);
}

host::TerminalInput TerminalDisplay::Wait()
{
    for (;;) {
        // Reading takes the terminal, so one that was given back must be shown on first.
        if (!host::TerminalIsTaken() || terminal != host::SizeOfTerminal()) {
            // Keeps a caller that cannot get the screen back from looping without a pause.
            host::TheClock().Sleep(Patience);
            dos::EndIfRequested();
            return {};
        }
        host::TerminalInput input = host::ReadTerminal(Patience);
        dos::EndIfRequested();
        if (std::holds_alternative<host::EndOfInput>(input))
            dos::Halt(1);
        if (auto* click = std::get_if<host::TerminalClick>(&input)) {
            // On a terminal 100 columns wide the origin is at 10, so column 12 becomes 2. Clicks
            // beside the screen are passed on too, with coordinates outside it.
            click->Column -= Origin().X;
            click->Row -= Origin().Y;
        }
        // Nothing is answered that the user cannot see.
        if (!std::holds_alternative<std::monostate>(input) && Fits(terminal))
            return input;
    }
}

void TerminalDisplay::SuspendDuring(const std::function<void()>& work)
{
    // The terminal is given back first, so that the other program finds it in its usual state.
    // Repainting is left to the next Show.
    host::ReleaseTerminal();
    host::WriteOutput(Sequence(Control::EnterSecondScreen) + Sequence(Control::ClearScreen));
    work();
    host::WriteOutput(Sequence(Control::LeaveSecondScreen));
}

Point TerminalDisplay::Origin() const
{
    // A terminal of 100 x 31 gives {10, 3}. With 24 rows the difference is -1, which max turns
    // into 0.
    return {(terminal.Columns - Columns) / 2, std::max(terminal.Rows - Rows, 0) / 2};
}

std::string TerminalDisplay::MoveTo(Point cell) const
{
    return Sequence(Control::MoveTo, Origin().Y + cell.Y, Origin().X + cell.X);
}

} // namespace textui
