/*
 * Builds the dialog templates as plain data, made afresh at each call. The dialog classes find
 * their controls by the ids given here and ask for some of them by type, so an id and its control
 * kind must stay in step with the matching Item calls. Places are left, top, width and height,
 * counted within the dialog for its controls. An & marks the letter that picks a control from the
 * keyboard, so those letters must differ within a dialog.
 */
#include "dimscrn/resources.h"

#include "release/release_info.h"

namespace dimscrn {
namespace {

using enum desktop::ControlKind;
using desktop::IdCancel, desktop::IdOk, desktop::NoId;
namespace colors = desktop::colors;

// A monitor that shows the moon.
constexpr desktop::IconLayer SaverIcon[] = {
    {colors::Outline, 0.9, "4648 2868"},
    {colors::Outline, 0.9, "0080860600"},
    {colors::Accent, 2.0, "1171751511 1373"},
    {colors::Warning, 4.2, "43"},
    {colors::Accent, 3.4, "52"},
};

// Both parts are text and are joined unchanged: "2" and "05" give "Release 2.05".
std::string ReleaseLine()
{
    return "Release " + std::string(release::ReleaseMajor()) + '.' +
           std::string(release::ReleaseMinor());
}

} // namespace

// clang-format off
desktop::DialogTemplate ConfigTemplate()
{
    namespace id = config_id;
    const std::string notice(release::ReleaseNotice());
    // LoadSettings centres the window, so the size of 202 by 179 counts here and the corner does
    // not. In a delay row the label, entry and button share a middle line: 69 + 8 / 2, 67 + 12 / 2
    // and 66 + 14 / 2 all give 73. The next rows lie 18 lower. Set Password starts disabled and
    // follows the Protected box once the settings are loaded.
    return {.Caption = "DORMIVID DPMS Screen Saver", .Place = {34, 24, 202, 179}, .Icon = SaverIcon,
            .Controls = {
        {Icon,          id::Icon,          "",                                 {15, 20}},
        {CentredText,   NoId,              "DORMIVID(tm) DPMS Screen Saver",   {9, 9, 186, 8}},
        {CentredText,   NoId,              ReleaseLine(),                      {46, 20, 113, 8}},
        {CentredText,   NoId,              "Rests the monitor while you are away.", {9, 31, 186, 8}},
        {CentredText,   NoId,              notice,                             {9, 40, 186, 8}},
        {GroupBox,      NoId,              " Delay to activate state (mins) ", {7, 55, 129, 67}},
        {RightText,     NoId,              "Standby",                          {13, 69, 33, 8}},
        {RightText,     NoId,              "Suspend",                          {13, 87, 33, 8}},
        {RightText,     NoId,              "Off",                              {13, 105, 33, 8}},
        {Edit,          id::StandbyDelay,  "",                                 {52, 67, 33, 12}},
        {Edit,          id::SuspendDelay,  "",                                 {52, 85, 33, 12}},
        {Edit,          id::OffDelay,      "",                                 {52, 103, 33, 12}},
        {Button,        id::TestStandby,   "Test",                             {95, 66, 25, 14}},
        {Button,        id::TestSuspend,   "Test",                             {95, 84, 25, 14}},
        {Button,        id::TestOff,       "Test",                             {95, 102, 25, 14}},
        {DefaultButton, IdOk,              "O&K",                              {146, 64, 48, 14}},
        {Button,        IdCancel,          "Cancel",                           {146, 82, 48, 14}},
        {Button,        id::Help,          "Help",                             {146, 101, 48, 14}},
        {GroupBox,      NoId,              " Options ",                        {7, 125, 188, 47}},
        {CheckBox,      id::EnableStandby, "Enable Standby",                   {32, 138, 93, 12}},
        {CheckBox,      id::Protected,     "Password P&rotected",              {32, 152, 76, 10}},
        {.Kind = Button, .Id = id::SetPassword, .Text = "Set &Password", .Place = {117, 150, 53, 14},
         .Enabled = false},
    }};
}

desktop::DialogTemplate GetPasswordTemplate()
{
    namespace id = prompt_id;
    const std::string notice = "This computer is currently password protected.  You must type in "
                               "the correct password to turn off the screen saver.";
    // Without a close box, OK and Cancel are the ways out that the dialog shows. The label ends at
    // 31 + 40 = 71, just where the entry begins.
    return {.Caption = "DORMIVID Windows DPMS Screen Saver", .Place = {47, 85, 225, 66},
            .CloseBox = false, .Icon = SaverIcon, .Controls = {
        {LeftText,      NoId,         notice,       {31, 7, 139, 28}},
        {LeftText,      id::Label,    "&Password:", {31, 45, 40, 9}},
        {PasswordEdit,  id::Password, "",           {71, 43, 80, 14}},
        {DefaultButton, IdOk,         "&OK",        {175, 6, 40, 14}},
        {Button,        IdCancel,     "&Cancel",    {175, 23, 40, 14}},
        {Icon,          id::Icon,     "",           {5, 8}},
    }};
}

desktop::DialogTemplate SetPasswordTemplate()
{
    namespace id = change_id;
    // The labels end at 77 (29 + 48, 26 + 51 and 0 + 77) and the entries begin at 85. OK takes K
    // as its letter because O belongs to Old Password. OldLabel needs an id so that SetupWindow
    // can disable it together with its entry.
    return {.Caption = "Change Password", .Place = {8, 16, 225, 59}, .Controls = {
        {RightText,     id::OldLabel,    "&Old Password:",        {29, 8, 48, 9}},
        {PasswordEdit,  id::Old,         "",                      {85, 5, 48, 14}},
        {RightText,     id::NewLabel,    "&New Password:",        {26, 24, 51, 8}},
        {PasswordEdit,  id::New,         "",                      {85, 21, 80, 14}},
        {RightText,     id::RetypeLabel, "&Retype New Password:", {0, 40, 77, 8}},
        {PasswordEdit,  id::Retype,      "",                      {85, 37, 80, 14}},
        {DefaultButton, IdOk,            "O&K",                   {175, 14, 40, 14}},
        {Button,        IdCancel,        "&Cancel",               {175, 30, 40, 14}},
    }};
}

desktop::DialogTemplate TestStateTemplate()
{
    const std::string notice = "Testing the specified DPMS state. You should not be able to see "
                               "this dialog box - if you do, hit OK or move or click the mouse to "
                               "exit.";
    // SetupWindow makes the dialog cover the desktop, so the place given here does not last.
    return {.Caption = "Testing DPMS State", .Place = {45, 71, 207, 111}, .CloseBox = false,
            .Controls = {
        {LeftText,      NoId, notice, {25, 32, 155, 35}},
        {DefaultButton, IdOk, "OK",   {75, 89, 50, 14}},
    }};
}

desktop::DialogTemplate NotDetectedTemplate()
{
    const std::string notice = "VBE/PM interface not detected - please install VIDRIX";
    // The ids decide what happens: NotDetectedDialog takes IdOk as Continue and IdCancel as
    // Disable, and RunMode switches the saver off for the latter. A button's text must therefore
    // move together with its id.
    return {.Caption = "VIDRIX(tm) Not Installed!", .Place = {6, 15, 205, 53}, .Controls = {
        {CentredText,   NoId,     notice,             {11, 12, 182, 11}},
        {DefaultButton, IdOk,     "Continue",         {123, 32, 50, 14}},
        {Button,        IdCancel, "Disable DORMIVID", {26, 32, 78, 14}},
    }};
}
// clang-format on

} // namespace dimscrn
