/*
 * Compares the typed text with the expected password when the dialog is asked to close; a mismatch
 * shows a message and keeps the dialog open.
 */
#include "dimscrn/dialogs/get_password_dialog.h"

#include "dimscrn/resources.h"
#include "dimscrn/settings.h"
#include "platform/desktop/dialogs/message_box.h"

namespace dimscrn {

GetPasswordDialog::GetPasswordDialog(desktop::Desktop& desktop, std::string expected)
    : Dialog(desktop, GetPasswordTemplate()), expected(std::move(expected)),
      entry(Item<desktop::Edit>(prompt_id::Password))
{
    entry.MaxLength = MaxTextLength;
}

bool GetPasswordDialog::CheckPassword()
{
    // An exact comparison, so case and spaces count.
    if (entry.Text() == expected)
        return true;
    MessageBox(GetDesktop(), strings::InvalidPassword, strings::InvalidPasswordCaption,
               desktop::MessageIcon::Stop);
    SetFocus(entry); // selected, so that the next try replaces it
    return false;
}

} // namespace dimscrn
