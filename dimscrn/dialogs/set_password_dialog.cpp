/*
 * Reads the stored password on setup, checks the three entries against it and each other before
 * closing, and then writes the new one.
 */
#include "dimscrn/dialogs/set_password_dialog.h"

#include "dimscrn/dialogs/center_window.h"
#include "dimscrn/resources.h"
#include "dimscrn/settings.h"
#include "platform/desktop/dialogs/message_box.h"

namespace dimscrn {

using desktop::Edit;

SetPasswordDialog::SetPasswordDialog(desktop::Desktop& desktop)
    : Dialog(desktop, SetPasswordTemplate()), oldEntry(Item<Edit>(change_id::Old)),
      newEntry(Item<Edit>(change_id::New)), retypeEntry(Item<Edit>(change_id::Retype))
{
    oldEntry.MaxLength = newEntry.MaxLength = retypeEntry.MaxLength = MaxTextLength;
}

void SetPasswordDialog::SetupWindow()
{
    // Empty means that no password is set, and then the old one is neither asked for nor checked.
    current = ReadPassword();
    oldEntry.Enabled = Item(change_id::OldLabel).Enabled = !current.empty();
    CenterWindow(*this);
}

bool SetPasswordDialog::ValidateEntries()
{
    if (!current.empty() && oldEntry.Text() != current)
        return Refuse(strings::InvalidPassword, oldEntry);
    // An empty new password is refused even when both entries match, so this dialog cannot remove
    // a password.
    if (newEntry.Text().empty() || newEntry.Text() != retypeEntry.Text())
        return Refuse(strings::PasswordsDiffer, newEntry);
    return true;
}

bool SetPasswordDialog::Refuse(std::string_view message, Edit& culprit)
{
    MessageBox(GetDesktop(), message, strings::InvalidPasswordCaption,
               desktop::MessageIcon::Exclamation);
    SetFocus(culprit);
    return false;
}

bool SetPasswordDialog::StorePassword()
{
    return WritePassword(GetDesktop(), newEntry.Text());
}

} // namespace dimscrn
