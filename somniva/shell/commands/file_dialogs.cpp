/*
 * Runs the dialogs that turn the user's choice into a file path, and hands that path to the layout
 * reader, the layout writer or the screen dump. Both helpers answer nullopt when the dialog is
 * cancelled, and the command then ends without touching a file. Names are UTF-8 in paths but in
 * the DOS code page on the screen, so they are converted on the way into a dialog and, when typed,
 * back again.
 */
#include "somniva/shell/commands/file_dialogs.h"

#include "platform/dos/code_page.h"
#include "somniva/report/exports/bmp_dump.h"
#include "somniva/shell/layout/layout_file.h"
#include "somniva/shell/startup/command_line.h"
#include "somniva/shell/startup/configuration.h"
#include "somniva/shell/startup/file_list.h"
#include "somniva/support/disk.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/creators.h"
#include "somniva/toolkit/message_box.h"

#include <optional>

namespace somniva {
namespace {

constexpr int ShortName = 8, LongestShownName = 40;

// The items stand in the order of `files`, so the choice, which counts from 1, leads back to the
// full path. The list of files must not be empty.
std::optional<std::string> SelectLayoutDialog(const TFileList& files)
{
    std::vector<std::string> items;
    int width = ShortName;
    for (const std::string& file : files) {
        const std::string name = dos::FromUtf8(FileNameWithExt(file));
        // Cut at the first dot: NIGHT.PAR is shown as NIGHT. A name without a dot stays whole,
        // since npos then serves as the length.
        items.push_back(Slice(name.substr(0, name.find('.')), 0, LongestShownName));
        width = std::max(width, static_cast<int>(items.back().size()));
    }

    const auto dialog = NewCentredDialog(Cells(width + 19, 11), " Read screen layout ");
    const auto& list = dialog->Add(NewListBox(Cells(2, 2), width, 5, items));
    dialog->Add(NewOkButton(Cells(width + 8, 3)));
    dialog->Add(NewCancelButton(Cells(width + 8, 7)));
    return dialog->RunUntilAccepted() ? std::optional(files[list.Choice() - 1]) : std::nullopt;
}

struct TSaveDialog {
    std::string_view Title;
    int Width; // in cells
    std::string Directory, Extension;
};

// The answer is the file's name with the directory and the extension.
std::optional<std::string> AskFileName(const TSaveDialog& save)
{
    // A recording with a long name is offered whole, in a field that scrolls.
    const std::string offered = dos::FromUtf8(RecordingName());
    // With an offered name of 12 characters the limit is 12; with one of 5, or none, it is 8.
    const int maxLength = std::max(ShortName, static_cast<int>(offered.size()));

    const auto dialog = NewCentredDialog(Cells(save.Width, 10), save.Title);
    dialog->Add(NewStaticText(Cells(2, 3), "Filename : "));
    const auto& name = dialog->Add(NewScrollLine(Cells(13, 3), offered, maxLength, ShortName));
    dialog->Add(NewStaticText(Cells(21, 3), save.Extension));
    dialog->Add(NewOkButton(Cells(2, 6)));
    dialog->Add(NewCancelButton(Cells(17, 6)));

    const auto path = [&] { return save.Directory + dos::ToUtf8(name.Text) + save.Extension; };
    const auto isValid = [&] {
        // An empty field needs its own test, as its path would still hold the extension.
        if (!name.Text.empty() && IsValidFileName(path()))
            return true;
        ShowMessage(" Invalid filename ", "The filename you entered is invalid./n/n"
                                          "Check your DOS manual for valid characters.");
        return false;
    };
    return dialog->RunUntilAccepted(isValid) ? std::optional(path()) : std::nullopt;
}

} // namespace

void ReadLayoutDialog()
{
    TFileList files;
    for (const std::string& directory : {GetProgramDir(), dos::CurrentDirectory()})
        FindFilesRecursive(directory, "*.PAR", Recurse::No, files);

    if (files.Empty())
        ShowMessage(" No files found ", "Sorry, could not find any files/nwith the extension .PAR "
                                        "in the/ncurrent or program directory");
    else if (const auto file = SelectLayoutDialog(files))
        ReadLayoutFile(*file);
}

void SaveLayoutDialog()
{
    const auto file = AskFileName({" Save screen layout ", 27, "", ".PAR"});
    // Cancelling gives no message. The name goes through Verbatim because message texts have slash
    // codes such as /n.
    if (file && !WriteLayoutFile(*file))
        ShowMessage(" Error ", "Unable to save the layout in " + Verbatim(dos::FromUtf8(*file)));
}

void SaveScreenBmpDialog()
{
    if (const auto file = AskFileName({" Save screen to BitMaP file ", 31, Config.BMPPath, ".BMP"}))
        SaveScreenAsBmp(*file);
}

} // namespace somniva
