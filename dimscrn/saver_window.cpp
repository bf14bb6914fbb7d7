#include "dimscrn/saver_window.h"

#include "dimscrn/dialogs/get_password_dialog.h"
#include "dimscrn/resources.h"

namespace dimscrn {

DPMSSaverWindow::DPMSSaverWindow(desktop::Desktop& desktop, std::string password,
                                 std::function<void()> switchOn)
    : Window(desktop, std::string(SaverName)), password(std::move(password)),
      switchOn(std::move(switchOn))
{
}

void DPMSSaverWindow::CoverScreen()
{
    CoverDesktop();
    RememberCursor();
}

void DPMSSaverWindow::RememberCursor()
{
    const desktop::Point onDesktop = GetDesktop().GetDisplay().CursorPosition();
    cursor = {onDesktop.X - Bounds().X1, onDesktop.Y - Bounds().Y1};
}

void DPMSSaverWindow::ShowStatus(std::string_view text)
{
    status = text;
    Invalidate();
}

void DPMSSaverWindow::Paint(const desktop::Painter& painter) const
{
    painter.Fill(desktop::Extent(Bounds()), desktop::colors::Black);
    painter.CentredText(ScreenArea(), status, desktop::colors::White);
}

void DPMSSaverWindow::Handle(const desktop::Message& message)
{
    using enum desktop::Message::Kind;
    switch (message.What) {
    case MouseMove:
        // One comes by itself when the window appears under the cursor.
        if (message.Position != cursor)
            Wake();
        break;
    case KeyDown:
    case ButtonDown:
    case Deactivate:
    case Close: Wake(); break; // closing is no way round the password
    case ButtonUp: break;
    }
}

// The prompt takes all messages while it is open, so this is never entered twice.
void DPMSSaverWindow::Wake()
{
    if (password.empty())
        return Close();
    switchOn();
    ShowStatus({});
    if (GetPasswordDialog(GetDesktop(), password).Execute() == desktop::IdOk)
        Close();
    RememberCursor();
}

} // namespace dimscrn
