/*
 * Turns a title, a marked-up text and a button mask into a dialog and answers with a command. The
 * text is parsed into lines, wrapped to the screen and only then measured, so that the box suits
 * lines, title and buttons together. When the box cannot be put to a user, the parsed lines go to
 * standard error and MsgBox picks the answer itself.
 */
#include "somniva/toolkit/message_box.h"

#include "platform/dos/code_page.h"
#include "platform/host/clock.h"
#include "somniva/support/maths.h"
#include "somniva/support/screen/drawing.h"
#include "somniva/support/screen/graphics_mode.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/creators.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace somniva {

namespace {

constexpr std::string_view NewLineMark = "/n", CentreMark = "/c";
// Takes the place of a slash in text from Verbatim until ParseMessage has found the marks.
constexpr char VerbatimSlash = '\x01';
constexpr int MarginColumns = 2;

struct TMessageLine {
    std::string Text;
    bool Centred = false;

    int Length() const { return static_cast<int>(Text.size()); }
};

struct TButtonKind {
    TMsgButton Bit;
    std::string_view Caption;
    std::uint16_t Command;

    int Columns() const { return static_cast<int>(Caption.size()) + 2; }
};

// This order is the one on screen and the one in which a default button's number counts, because
// ButtonsOf keeps it.
constexpr TButtonKind ButtonKinds[] = {
    {mbOk, " Ok ", cmDlgOK},
    {mbCancel, " Cancel ", cmDlgCancel},
    {mbYes, " Yes ", cmDlgYes},
    {mbNo, " No ", cmDlgNo},
};

using TLines = std::vector<TMessageLine>;
using TButtons = std::vector<TButtonKind>;

TButtons ButtonsOf(unsigned mask)
{
    TButtons buttons;
    std::ranges::copy_if(ButtonKinds, std::back_inserter(buttons),
                         [&](const TButtonKind& kind) { return (mask & kind.Bit) != 0; });
    return buttons;
}

TLines ParseMessage(std::string_view text)
{
    TLines lines;
    while (!text.empty()) {
        // "/cDone/n/nBye" gives a centred "Done", an empty line and "Bye". A mark at the very end
        // adds no empty line, and /c counts only at the start of a line.
        const std::string_view piece = text.substr(0, text.find(NewLineMark));
        const bool centred = piece.starts_with(CentreMark);
        lines.push_back({std::string(piece.substr(centred ? CentreMark.size() : 0)), centred});
        // Done only after the split, so that a quoted "docs/new" is not broken at its "/n".
        std::ranges::replace(lines.back().Text, VerbatimSlash, '/');
        text.remove_prefix(std::min(piece.size() + NewLineMark.size(), text.size()));
    }
    return lines;
}

TLines FitLines(const TLines& lines, int columns, int rows)
{
    TLines fitted;
    for (const TMessageLine& line : lines) {
        for (const TDisplayLine& part : CutIntoDisplayLines(line.Text, columns, WordWrap::On))
            fitted.push_back({std::string(part.In(line.Text)), line.Centred});
    }
    // The last row that fits gives way to the dots: of 12 lines with room for 10, the first 9
    // remain.
    if (rows > 0 && std::ssize(fitted) > rows) {
        fitted.resize(rows);
        fitted.back() = {"...", true};
    }
    return fitted;
}

// The columns between the margins: those of the widest line, or more if the title or the buttons
// need them.
int MeasureMessage(const TLines& lines, std::string_view title, const TButtons& buttons)
{
    // The box is two margins wider than this result, which leaves a title one column on each side:
    // 20 characters give 18 here and 22 in all.
    int columns = static_cast<int>(title.size()) - MarginColumns;
    for (const TMessageLine& line : lines)
        columns = std::max(columns, line.Length());
    const int shares = static_cast<int>(buttons.size());
    // The shares are equal, so the widest button sets them all. Yes and No take 7 and 6 columns,
    // which gives 2 * 8 - 4 = 12.
    for (const TButtonKind& button : buttons)
        columns = std::max(columns, shares * (button.Columns() + 1) - 2 * MarginColumns);
    return columns;
}

TPoint BoxOrigin(TPoint wanted, TPoint size)
{
    // An X of 0 or less centres both coordinates, whatever Y is. The bound of 0 is applied last,
    // so that a box larger than the screen keeps its top left corner in view.
    const TPoint at = wanted.X > 0 ? wanted : CentredOrigin(size);
    return {std::max(std::min(at.X, GetMaxX() + 1 - size.X), 0),
            std::max(std::min(at.Y, GetMaxY() + 1 - size.Y), 0)};
}

void AddLines(TDlgWindow& box, const TLines& lines, int columns)
{
    int y = 2 * CharCellHeight();
    for (const TMessageLine& line : lines) {
        const int indent = MarginColumns + (line.Centred ? (columns - line.Length()) / 2 : 0);
        box.Add(NewStaticText({indent * CharCellWidth(), y}, line.Text));
        // This step must match the Leading of 1 with which NewMessageBox sizes the box.
        y += CharCellHeight() + 1;
    }
}

// Each button stands in the middle of its share of the width.
void AddButtons(TDlgWindow& box, const TButtons& buttons, int focused)
{
    for (int i = 0; i < std::ssize(buttons); ++i) {
        const TButtonKind& kind = buttons[i];
        const int centre = static_cast<int>(Round((i + 0.5) * box.Size.X / std::ssize(buttons)));
        const TPoint at{centre - kind.Columns() * CharCellWidth() / 2,
                        box.Size.Y - 5 * CharCellHeight()};
        auto& button = box.Add(NewButton(at, std::string(kind.Caption), kind.Command));
        if (i == focused)
            box.SetCurrent(&button);
    }
}

std::unique_ptr<TDlgWindow> NewMessageBox(std::string_view title, const TLines& message,
                                          const TButtons& buttons, int focused, TPoint at)
{
    const TCellGrid grid{.Leading = 1};
    const TPoint cell = grid(1, 1);
    const int extraRows = buttons.empty() ? 4 : 8;
    // The text may fill what the screen leaves beside margins and extra rows: with cells 8 pixels
    // wide and a GetMaxX of 639, that is 79 - 4 = 75 columns.
    const TLines lines =
        FitLines(message, GetMaxX() / cell.X - 2 * MarginColumns, GetMaxY() / cell.Y - extraRows);
    const int columns = MeasureMessage(lines, title, buttons);
    const TPoint size =
        grid(columns + 2 * MarginColumns, static_cast<int>(lines.size()) + extraRows);

    auto box = NewDialog(BoxOrigin(at, size), size, title);
    AddLines(*box, lines, columns);
    AddButtons(*box, buttons, focused);
    return box;
}

// What is typed meanwhile stays in the queue.
void KeepOnScreen(host::Milliseconds time)
{
    host::Clock& clock = host::TheClock();
    // The rest is computed anew for each wait, so one that ends early does not shorten the
    // display.
    for (const auto end = clock.Elapsed() + time; clock.Elapsed() < end;)
        WaitForEvent(end - clock.Elapsed());
}

// As one line: "Error: Unable to ...".
void WriteToStandardError(std::string_view title, const TLines& lines)
{
    std::string text = Trim(title) + ':';
    for (const TMessageLine& line : lines) {
        if (const std::string words = Trim(line.Text); !words.empty())
            text += ' ' + words;
    }
    std::string line;
    for (const char ch : text)
        line += dos::ToPrintableUtf8(ch);
    std::cerr << line + '\n';
}

} // namespace

std::uint16_t MsgBox(std::string_view title, std::string_view text, const TMsgBoxOptions& options)
{
    const TLines lines = ParseMessage(text);
    const TButtons buttons = ButtonsOf(options.Buttons);
    // Default counts from 1 and is forced into range: with two buttons, 0 gives index 0 and 5
    // gives index 1. Without buttons the result is 0 and must not be used as an index.
    const int focused =
        std::max(std::min(options.Default, static_cast<int>(buttons.size())), 1) - 1;
    const bool timed = options.TimeoutMs > 0;

    if (options.Unattended || !IsGraphicsMode() || !UserAtDisplay()) {
        WriteToStandardError(title, lines);
        return timed ? cmDlgOK : buttons.empty() ? cmDlgNoSelectable : buttons[focused].Command;
    }

    const auto box = NewMessageBox(title, lines, buttons, focused, options.At);
    if (!timed)
        return box->Run();
    box->Show();
    KeepOnScreen(host::Milliseconds(options.TimeoutMs));
    return cmDlgOK;
}

void ShowMessage(std::string_view title, std::string_view text)
{
    MsgBox(title, text);
}

void ShowTimedMessage(std::string_view title, std::string_view text, int milliseconds)
{
    MsgBox(title, text, {.Buttons = 0, .TimeoutMs = milliseconds});
}

bool ConfirmBox(std::string_view text, DefaultAnswer answer)
{
    // Any command but cmDlgYes counts as a no. When MsgBox cannot ask, it answers with the default
    // button, so DefaultAnswer::Yes then confirms without a user.
    const int focused = answer == DefaultAnswer::Yes ? 1 : 2;
    return MsgBox(" Confirmation ", text, {.Buttons = mbYes | mbNo, .Default = focused}) ==
           cmDlgYes;
}

std::string Verbatim(std::string_view text)
{
    std::string quoted(text);
    std::ranges::replace(quoted, '/', VerbatimSlash);
    return quoted;
}

} // namespace somniva
