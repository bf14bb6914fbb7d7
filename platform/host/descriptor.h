// An open descriptor that is closed with its owner, and waiting for several of them at once.
#pragma once

#include "platform/host/clock.h"

#include <span>
#include <utility>

namespace host {

class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    int Number() const { return number; }
    bool IsOpen() const { return number >= 0; }

private:
    int number;
};

// True as soon as one of them has something to read or has been closed at its other end. A signal
// cuts the wait short.
bool WaitForInput(std::span<const int> descriptors, Milliseconds limit);

} // namespace host
