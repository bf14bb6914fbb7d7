// Where a resident machine answers, and the messages that it exchanges with later programs.
#pragma once

#include "platform/host/local_socket.h"
#include "platform/pc/registers.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pc {

// The setting PC_SOCKET, or else one socket for each user and display. Empty when there is no safe
// place for it.
std::optional<std::string> ResidentSocketPath();

// An answer repeats the operation of its request.
enum class Operation : Word {
    //               request                            answer
    Read,         // segment, offset, count             the bytes
    Write,        // segment, offset, the bytes         -
    Free,         // segment                            1 or 0
    Interrupt,    // number, the registers              the registers
    In,           // port, size                         low word, high word
    Out,          // port, size, low word, high word    -
    StartWindows, // -                                  -
};

inline constexpr std::size_t MostBytesInMessage = 1024;
inline constexpr std::size_t RegisterCount = 10;

// On the wire: a mark, the operation and the values, each as a little-endian word.
struct Message {
    Operation What;
    std::vector<Word> Values;
};

[[nodiscard]] bool SendMessage(host::LocalConnection& connection, const Message& message);
// Empty also when what arrives is not a message.
std::optional<Message> ReceiveMessage(host::LocalConnection& connection, host::Milliseconds limit);

void AppendRegisters(std::vector<Word>& values, const Registers& registers);
Registers RegistersFrom(std::span<const Word> values);

} // namespace pc
