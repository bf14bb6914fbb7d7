/*
 * Fills its controls from the stored settings when the dialog is set up and writes them back when
 * it is committed. Command handles the buttons and the two check boxes in between: the boxes
 * switch the controls that depend on them, through the same Follow methods that LoadSettings uses.
 * The power tests act on the display at once and leave the settings alone.
 */
#include "dimscrn/dialogs/config_dialog.h"

#include "dimscrn/dialogs/center_window.h"
#include "dimscrn/dialogs/set_password_dialog.h"
#include "dimscrn/dialogs/test_state_dialog.h"
#include "dimscrn/resources.h"
#include "dimscrn/settings.h"
#include "platform/desktop/help.h"
#include "platform/dos/real_numbers.h"

namespace dimscrn {
namespace {

using desktop::CheckBox, desktop::Edit;

std::string MinutesText(int minutes)
{
    return std::to_string(minutes) + " min";
}

} // namespace

ConfigDialog::ConfigDialog(desktop::Desktop& desktop, PowerStateMask supported)
    : Dialog(desktop, ConfigTemplate()), supported(supported),
      standbyEdit(Item<Edit>(config_id::StandbyDelay)),
      suspendEdit(Item<Edit>(config_id::SuspendDelay)), offEdit(Item<Edit>(config_id::OffDelay)),
      standbyBox(Item<CheckBox>(config_id::EnableStandby)),
      protectedBox(Item<CheckBox>(config_id::Protected))
{
    standbyEdit.MaxLength = suspendEdit.MaxLength = offEdit.MaxLength = MaxTextLength;
}

void ConfigDialog::LoadSettings()
{
    protectedBox.Checked = ReadPasswordProtected();
    FollowProtectedBox();

    const Delays delays = ReadDelays();
    // A display without standby gets the box unchecked and disabled, whatever delay is stored, so
    // the entry then reads "disabled".
    standbyBox.Enabled = Contains(supported, PowerState::Standby);
    standbyBox.Checked = standbyBox.Enabled && delays.Standby != NoStandby;
    FollowStandbyBox(delays.Standby);
    suspendEdit.SetText(MinutesText(delays.Suspend));
    offEdit.SetText(MinutesText(delays.Off));
    CenterWindow(*this);
}

bool ConfigDialog::SaveSettings()
{
    using dos::LeadingNumber;
    const Delays defaults;
    // "15 min" gives 15. A text with no number in front, such as the "disabled" of an unchecked
    // box, gives the default from Delays.
    const Delays delays{.Standby = LeadingNumber(standbyEdit.Text()).value_or(defaults.Standby),
                        .Suspend = LeadingNumber(suspendEdit.Text()).value_or(defaults.Suspend),
                        .Off = LeadingNumber(offEdit.Text()).value_or(defaults.Off)};
    if (!WriteSettings(GetDesktop(), delays, protectedBox.Checked))
        return false;
    SetDisplayPowerState(PowerState::On);
    return true;
}

void ConfigDialog::Command(int id)
{
    switch (id) {
    case config_id::SetPassword: SetPasswordDialog(GetDesktop()).Execute(); break;
    case config_id::TestStandby: TestState(PowerState::Standby); break;
    case config_id::TestSuspend: TestState(PowerState::Suspend); break;
    case config_id::TestOff: TestState(PowerState::Off); break;
    case config_id::Help: desktop::ShowHelp(GetDesktop(), "dormivid.hlp"); break;
    case config_id::Protected: FollowProtectedBox(); break;
    // No stored delay is looked up here: a box just checked starts at "0 min".
    case config_id::EnableStandby: FollowStandbyBox(0); break;
    default: Dialog::Command(id);
    }
}

void ConfigDialog::TestState(PowerState state)
{
    // Execute returns when the test dialog closes, so the display stays in the tested state until
    // then.
    SetDisplayPowerState(state);
    TestStateDialog(GetDesktop()).Execute();
    SetDisplayPowerState(PowerState::On);
}

void ConfigDialog::FollowProtectedBox()
{
    Item(config_id::SetPassword).Enabled = protectedBox.Checked;
}

void ConfigDialog::FollowStandbyBox(int minutes)
{
    standbyEdit.SetText(standbyBox.Checked ? MinutesText(minutes) : "disabled");
    standbyEdit.Enabled = Item(config_id::TestStandby).Enabled = standbyBox.Checked;
}

} // namespace dimscrn
