// Whole messages between the processes of one user. Both ends turn away every other user.
#pragma once

#include "platform/host/descriptor.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

class LocalConnection {
public:
    static constexpr std::size_t LongestMessage = 4096;

    // Empty when no process of this user listens there.
    static std::optional<LocalConnection> Open(const std::string& path);

    // Never waits: false when the other end is gone or has stopped reading.
    [[nodiscard]] bool Send(std::span<const std::uint8_t> message);
    // Empty when no message comes in time, when it is too long or when the other end is gone.
    std::optional<std::vector<std::uint8_t>> Receive(Milliseconds limit);
    // True when Receive would not have to wait.
    bool HasInput() const;

    int Number() const { return socket.Number(); }

private:
    friend class LocalListener;
    explicit LocalConnection(Descriptor socket) : socket(std::move(socket)) {}

    Descriptor socket;
};

class LocalListener {
public:
    LocalListener() = default;
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;
    ~LocalListener() { Close(); }

    // Takes over a socket that a killed process left behind. The answer is an errno value:
    // EADDRINUSE while another process listens there.
    [[nodiscard]] int Open(const std::string& path);
    // Makes this process the one that clients see at the other end, after it took over from
    // another.
    void Adopt();
    // Also removes the socket's file.
    void Close();

    // Never waits.
    std::optional<LocalConnection> Accept();

    int Number() const { return socket.Number(); }

private:
    Descriptor socket;
    std::string file;
};

// The host directory `name` among this user's run-time files, made when it is missing. Empty when
// it belongs to somebody else or others can enter it.
std::optional<std::string> PrivateDirectory(const std::string& name);

} // namespace host
