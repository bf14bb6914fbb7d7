// The 80 x 25 colour screen in the middle of the user's terminal, which gets its own contents back
// however the program ends.
#pragma once

#include "platform/host/terminal/output.h"
#include "platform/textui/display.h"

#include <string>

namespace textui {

class TerminalDisplay : public Display {
public:
    // Ends the program with a message and exit code 1 when the terminal is absent or too small.
    TerminalDisplay();
    TerminalDisplay(const TerminalDisplay&) = delete;
    TerminalDisplay& operator=(const TerminalDisplay&) = delete;
    ~TerminalDisplay() override;

    Point Size() const override;
    void Show(const CellGrid& grid) override;
    host::TerminalInput Wait() override;
    void SuspendDuring(const std::function<void()>& work) override;

private:
    Point Origin() const;
    std::string MoveTo(Point cell) const;

    host::TerminalSize terminal; // as it was at the last Show
    CellGrid shown;
};

} // namespace textui
