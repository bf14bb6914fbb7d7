/*
 * Asks what to install and where, and shows the closing message. The answer about the monitor
 * presets the check boxes of DirectoriesDialog, which then runs until the user cancels or gives
 * answers that fit together. The dialogs run on Application::Current(), so the application must
 * exist before they are called. The caller's settings change in one assignment, after the answers
 * have passed the check.
 */
#include "install/dialogs.h"

#include "install/file_steps.h"
#include "install/surroundings.h"
#include "install/views.h"
#include "platform/dos/paths.h"
#include "platform/textui/application.h"
#include "platform/textui/controls.h"
#include "platform/textui/input_line.h"
#include "release/release_info.h"

namespace install {
namespace {

using namespace textui;

// The bits of the two groups of check boxes.
constexpr unsigned ControlCentre = 1, WindowsSaver = 2, DosSaver = 4;
// The bits follow the order of the items in DirectoriesDialog: the first box is 1, the second 2,
// the third 4. A box that moves in the list must take its bit along.
constexpr unsigned RunConfigUtility = 1, UpdateAutoexec = 2, UpdateWindowsConfig = 4;

// Closing the dialog in any way but Yes counts as No. The answer sets only the first state of the
// boxes, and the user can still change them in the next dialog.
bool AskForDpmsMonitor()
{
    Dialog dialog({8, 4, 72, 21}, "Do you have a VESA DPMS compliant Monitor?");
    dialog.Insert<Button>({12, 13, 22, 15}, "Yes", cmOK, ButtonKind::Default);
    dialog.Insert<Button>({38, 13, 48, 15}, "No", cmCancel);
    dialog.Insert<StaticText>(
        {3, 3, 61, 8},
        "Just a quick note before you install VIDRIX/Pro. VIDRIX/Pro comes with the DORMIVID "
        "screensaver utilities for VESA DPMS compliant Power Management Video Monitors (also "
        "called 'Green' or 'Energy Star' compliant monitors).");
    dialog.Insert<StaticText>(
        {3, 8, 61, 12},
        "If you dont have one of these monitors, click NO and the DORMIVID utilities will not be "
        "installed. If you are not sure, most monitors made after about January 1994 are DPMS "
        "compliant.");
    return Application::Current().Execute(dialog) == cmOK;
}

// The start-up files need the full DOS form, whatever form was typed.
std::string FullDirectory(const std::string& typed)
{
    // A field of nothing but spaces gives an empty directory, which AskInstallOptions and
    // MakeDestDir can test for.
    const std::size_t first = typed.find_first_not_of(' ');
    if (first == typed.npos)
        return {};
    // For two spaces, C:\VX and one more space, first is 2 and the last other character is at 6,
    // so 6 + 1 - 2 = 5 characters remain.
    const std::string trimmed = typed.substr(first, typed.find_last_not_of(' ') + 1 - first);
    // The added backslash makes "C:" mean the root and not the drive's current directory. It also
    // gives DirectoryOfPath something to cut off, where it would otherwise drop the last directory
    // name.
    return DirectoryOfPath(dos::ExpandPath(trimmed + "\\"));
}

// The form for the directories and the two groups of boxes. The constructor fills it from the
// presets, and Answers reads the controls afresh, so it can be called after each run of the same
// dialog.
class DirectoriesDialog : public Dialog {
public:
    DirectoriesDialog(const InstallSettings& settings, unsigned utilityBits, unsigned optionBits)
        : Dialog({0, 5, 80, 19}, ProductTitle() + " Installation")
    {
        Insert<TitledBox>({2, 1, 78, 6}, "Installation Directories");
        source = InsertField(2, "~S~ource", settings.Source);
        destination = InsertField(3, "~D~estination", settings.Destination);
        windows = InsertField(4, "~W~indows", settings.Windows);

        using Items = std::vector<std::string>;
        utilities = &Insert<CheckBoxes>(
            {4, 7, 36, 10}, Items{"CONSOLIX", "DORMIVID for Windows", "DORMIVID for DOS"},
            utilityBits);
        Insert<Label>({3, 6, 36, 7}, "Install ~U~tilities", *utilities);
        options = &Insert<CheckBoxes>(
            {39, 7, 77, 10},
            Items{"Run VxSetup after install", "Update AUTOEXEC.BAT", "Update Windows config"},
            optionBits);
        Insert<Label>({39, 6, 76, 7}, "~O~ptions", *options);

        Insert<Button>({14, 11, 25, 13}, "~I~nstall", cmOK, ButtonKind::Default);
        Insert<Button>({50, 11, 60, 13}, "Cancel", cmCancel);
    }

    InstallSettings Answers() const
    {
        // True when at least one of the bits is set. With only the Windows saver ticked the value
        // is 2, and 2 & (4 | 2) is not zero, so DosSaver comes out true as well.
        const auto has = [](const CheckBoxes* boxes, unsigned bits) {
            return (boxes->Value() & bits) != 0;
        };
        return {.Source = FullDirectory(source->Text()),
                .Destination = FullDirectory(destination->Text()),
                .Windows = FullDirectory(windows->Text()),
                .ControlCentre = has(utilities, ControlCentre),
                .WindowsSaver = has(utilities, WindowsSaver),
                // The Windows saver switches the monitor through the DOS one.
                .DosSaver = has(utilities, DosSaver | WindowsSaver),
                .RunConfigUtility = has(options, RunConfigUtility),
                .UpdateAutoexec = has(options, UpdateAutoexec),
                .UpdateWindowsConfig = has(options, UpdateWindowsConfig)};
    }

private:
    // The field is made before its label because the label takes a reference to it.
    InputLine* InsertField(int row, const char* label, const std::string& text)
    {
        InputLine& field = Insert<InputLine>({17, row, 75, row + 1}, text);
        Insert<Label>({4, row, 17, row + 1}, label, field);
        return &field;
    }

    // These point to controls that were inserted into this dialog, and must not be used after it
    // is gone.
    InputLine *source, *destination, *windows;
    CheckBoxes *utilities, *options;
};

} // namespace

std::string ProductTitle()
{
    return std::string("VIDRIX(tm)/Pro ")
        .append(release::ReleaseMajor())
        .append(".")
        .append(release::ReleaseMinor());
}

bool AskInstallOptions(InstallSettings& settings)
{
    // Without a suitable monitor the presets are 1 and 1 | 2 = 3. With one, and with a Windows
    // directory, both groups become 7.
    unsigned utilities = ControlCentre, options = RunConfigUtility | UpdateAutoexec;
    if (AskForDpmsMonitor()) {
        utilities |= DosSaver;
        // Without a known Windows directory the saver for Windows starts unticked, as the check
        // below would refuse it.
        if (!settings.Windows.empty()) {
            utilities |= WindowsSaver;
            options |= UpdateWindowsConfig;
        }
    }

    DirectoriesDialog dialog(settings, utilities, options);
    // The same dialog runs again after an error, so what the user typed is still there to correct.
    while (Application::Current().Execute(dialog) == cmOK) {
        const InstallSettings answers = dialog.Answers();
        // An empty Windows directory is refused only when something is to be unpacked into it.
        if (!answers.WindowsSaver || !answers.Windows.empty()) {
            settings = answers;
            return true;
        }
        InstallErrorBox("DORMIVID for Windows needs a Windows directory.");
    }
    return false;
}

void ShowSuccessDialog(const InstallSettings& settings)
{
    Application& application = Application::Current();
    // The longer text takes four rows and the shorter one two. The two extra rows keep the button
    // one free row below either: text to row 11 and button from 12, or text to 9 and button from
    // 10.
    const int height = settings.UpdateAutoexec ? 15 : 13;
    Dialog dialog(application.CentredOnDesktop(50, height), "Success");
    dialog.Insert<StaticText>({3, 2, 48, 3}, "VIDRIX(tm) has been successfully installed.");
    dialog.Insert<StaticText>({3, 4, 48, 7}, "Please be sure to read the READ.ME file in the DOC "
                                             "directory that you installed VIDRIX into.");
    if (settings.UpdateAutoexec) {
        dialog.Insert<StaticText>(
            {3, 7, 48, 11},
            "Your AUTOEXEC.BAT file has been updated and your old AUTOEXEC.BAT file has been "
            "renamed to AUTOEXEC.VBE. You will have to reboot your machine before VIDRIX will be "
            "activated.");
    } else {
        dialog.Insert<StaticText>(
            {3, 7, 48, 9}, "You will have to manually install VIDRIX before it will be activated.");
    }
    dialog.Insert<Button>({20, height - 3, 30, height - 1}, "O~K", cmOK, ButtonKind::Default);
    application.Execute(dialog);
}

} // namespace install
