/*
 * Closes descriptors with their owners and polls several at once.
 */
#include "platform/host/descriptor.h"

#include <poll.h>
#include <unistd.h>

#include <vector>

namespace host {

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    // The temporary closes the former number; assigning an object to itself keeps its number.
    const Descriptor previous(std::exchange(number, std::exchange(other.number, -1)));
    return *this;
}

Descriptor::~Descriptor()
{
    if (IsOpen())
        close(number);
}

bool WaitForInput(std::span<const int> descriptors, Milliseconds limit)
{
    std::vector<pollfd> watched;
    for (const int descriptor : descriptors)
        watched.push_back({.fd = descriptor, .events = POLLIN});
    // A timeout gives 0 and a failure -1, so both answer false.
    return poll(watched.data(), watched.size(), static_cast<int>(limit.count())) > 0;
}

} // namespace host
