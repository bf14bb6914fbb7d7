/*
 * Presents the program's description, as a banner on the console and in the About box, both from
 * the same constants. It also clears the console and waits for a confirmation, and these two
 * return at once in a report run, so callers need not test for that themselves.
 */
#include "somniva/shell/startup/console_texts.h"

#include "platform/console/terminal_keys.h"
#include "platform/host/process.h"
#include "somniva/shell/startup/command_line.h"
#include "somniva/support/console/text_screen.h"
#include "somniva/support/input/events.h"
#include "somniva/support/numbers.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

const std::string Purpose[] = {
    "SOMNIVA0 for PC-aided manual scoring of",
    "Sleep stages, Sleep Apneas, Hypopneas and",
    "Periodic Movements of the Limbs.",
};
const std::string Authors = "Written by the SOMNIVA developers";
const std::string Institute = "for the sleep laboratory";

void WriteIndented(int column, std::string_view text)
{
    // Moves the column and keeps the current row.
    ScrGotoXY(column, ScrWhereY());
    Output.WriteLine(text);
}

void WriteCentred(std::string_view text)
{
    // Columns count from 1 on a line of 80: a text of 24 characters starts at (80 - 24) / 2 + 1 =
    // 29. The text must not be longer than the line.
    WriteIndented(static_cast<int>(80 - text.size()) / 2 + 1, text);
}

} // namespace

void ShowBanner()
{
    for (const std::string& line : Purpose)
        WriteCentred(line);
    Output.WriteLine();
    WriteCentred(Authors);
    WriteCentred(Institute);
}

void ShowAbout()
{
    std::string text;
    for (const std::string& line : Purpose)
        text += "/c" + line + "/n";
    text += "/n/c" + Authors + "/n/c" + Institute + "/n/n/n";
    // Read when the box is opened, so the figure is current each time.
    text += "/n/n/cFree Memory = " + LongToStr(host::FreeMemory()) + " bytes";
    ShowLongMessage(" About ", text);
}

void ClearConsole()
{
    if (!ReportMode())
        ScrClrScr();
}

void WaitForConfirm(std::string_view prompt)
{
    if (ReportMode())
        return;
    if (!prompt.empty())
        Output.WriteLine(prompt);

    // These two objects stay in force until the function returns, and so cover each NextEvent() of
    // the loop.
    const console::EnterAtEndOfInput enterIsEnough;
    const console::ClicksWanted clicksToo;
    TInputEvent event;
    while (!event.IsKey(kbEnter) && !event.IsPress(mbLeftButton))
        event = NextEvent();
}

} // namespace somniva
