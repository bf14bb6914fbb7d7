// A text-mode program: a desktop with its dialogs, a status line below it, and a queue of commands.
#pragma once

#include "platform/textui/dialog.h"
#include "platform/textui/display.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace textui {

// There is one at a time.
class Application {
public:
    Application(Display& display, std::string statusLine);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    static Application& Current();

    void PostCommand(int command) { commands.push_back(command); }
    // Dispatches the posted commands until cmQuit, or until none is left.
    void Run();

    // Waits until the user ends the dialog, and answers the command.
    int Execute(Dialog& dialog);
    // Shows the dialog, which takes no input, for as long as the work takes.
    void ShowDuring(const Dialog& dialog, const std::function<void()>& work);
    // Gives the screen to another program meanwhile.
    void SuspendDuring(const std::function<void()>& work);

    Rect CentredOnDesktop(int width, int height) const;
    void Redraw();

protected:
    virtual void DispatchCommand(int /*command*/) {}

private:
    struct Window {
        const Dialog* Contents;
        bool Modal;
    };

    Rect Desktop() const;

    Display& display;
    std::string statusLine;
    std::vector<Window> windows; // from the back to the front
    std::deque<int> commands;
};

} // namespace textui
