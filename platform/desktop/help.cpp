/*
 * Turns a page of UTF-8 text into code page 437 for a message box, or reports in another box that
 * it could not be read.
 */
#include "platform/desktop/help.h"

#include "platform/desktop/dialogs/message_box.h"
#include "platform/desktop/profile.h"
#include "platform/dos/code_page.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/program.h"

namespace desktop {

void ShowHelp(Desktop& desktop, const std::string& fileName)
{
    auto text = dos::ReadFile(InWindowsDirectory(fileName));
    if (!text)
        text = dos::ReadFile(dos::SplitPath(dos::ProgramPath()).Directory + fileName);
    if (!text) {
        MessageBox(desktop, "The help file " + fileName + " was not found.", "Help",
                   MessageIcon::Exclamation);
        return;
    }
    std::erase(*text, '\r');
    // For a text of nothing but line feeds the search gives npos, and npos + 1 is 0, so all of it
    // goes.
    text->erase(text->find_last_not_of('\n') + 1);
    MessageBox(desktop, dos::FromUtf8(*text), "Help", MessageIcon::Information);
}

} // namespace desktop
