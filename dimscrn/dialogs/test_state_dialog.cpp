/*
 * Closes on the second mouse move or on a button press and passes other messages to Dialog.
 */
#include "dimscrn/dialogs/test_state_dialog.h"

#include "dimscrn/resources.h"

#include <utility>

namespace dimscrn {

TestStateDialog::TestStateDialog(desktop::Desktop& desktop) : Dialog(desktop, TestStateTemplate())
{
}

void TestStateDialog::Handle(const desktop::Message& message)
{
    using Kind = desktop::Message::Kind;
    // The first move uses up the flag; other messages leave it alone, as && then skips the
    // exchange.
    const bool moved = message.What == Kind::MouseMove && !std::exchange(ignoreMove, false);
    if (moved || message.What == Kind::ButtonDown)
        Close();
    else
        Dialog::Handle(message);
}

} // namespace dimscrn
