// Where an application shows its cells and gets its input. Tests put a script in its place.
#pragma once

#include "platform/host/terminal/input_decoder.h"
#include "platform/textui/cells.h"

#include <functional>

namespace textui {

class Display {
public:
    virtual ~Display() = default;

    virtual Point Size() const = 0;
    virtual void Show(const CellGrid& grid) = 0;
    // Comes back without input when the screen must be shown again.
    virtual host::TerminalInput Wait() = 0;
    // Leaves a cleared screen to another program for as long as the work takes.
    virtual void SuspendDuring(const std::function<void()>& work) = 0;
};

} // namespace textui
