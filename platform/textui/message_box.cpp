/*
 * Builds a dialog on the stack with a wrapped text and a default button, and returns once Execute
 * has answered, dropping the command.
 */
#include "platform/textui/message_box.h"

#include "platform/textui/application.h"
#include "platform/textui/controls.h"

namespace textui {

void MessageBox(std::string title, std::string text)
{
    Application& application = Application::Current();
    Dialog box(application.CentredOnDesktop(48, 9), std::move(title));
    box.Insert<StaticText>({3, 2, 46, 5}, std::move(text));
    box.Insert<Button>({19, 6, 29, 8}, "O~K~", cmOK, ButtonKind::Default);
    application.Execute(box);
}

} // namespace textui
