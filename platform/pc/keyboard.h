// The enhanced keyboard and its BIOS: interrupt 09h takes a key into the buffer, interrupt 16h
// hands it out. The buffer never overflows.
#pragma once

#include "platform/pc/machine.h"

#include <deque>

namespace pc {

inline constexpr Byte KeyboardInterrupt = 0x09;
inline constexpr Byte KeyboardServices = 0x16;

class Keyboard {
public:
    // Use machine.Device<Keyboard>().
    explicit Keyboard(Machine& owner);

    // Raises interrupt 09h. The key is lost when a handler there does not chain to the BIOS.
    void Press(Word key);
    // Takes the oldest such key out of the buffer, wherever it stands. False when there is none.
    bool Withdraw(Word key);

private:
    bool Serve(Registers& registers);

    Machine& machine;
    std::optional<Word> arriving;
    std::deque<Word> buffer;
};

} // namespace pc
