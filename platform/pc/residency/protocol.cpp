#include "platform/pc/residency/protocol.h"

#include "platform/host/process.h"

#include <algorithm>

namespace pc {
namespace {

constexpr Word Mark = MakeWord('C', 'P');
constexpr std::size_t HeadingBytes = 4;

constexpr Word Registers::*RegisterOrder[RegisterCount] = {
    &Registers::AX, &Registers::BX, &Registers::CX, &Registers::DX, &Registers::BP,
    &Registers::SI, &Registers::DI, &Registers::DS, &Registers::ES, &Registers::Flags,
};

// ":0" and ":0.1" are screens of one display.
std::string DisplayName()
{
    std::string name = host::GetSetting("DISPLAY").value_or("");
    name = name.substr(0, name.find('.', name.rfind(':')));
    std::ranges::replace(name, '/', '_');
    return name;
}

} // namespace

std::optional<std::string> ResidentSocketPath()
{
    if (auto setting = host::GetSetting("PC_SOCKET"))
        return setting;
    const auto directory = host::PrivateDirectory("somniva");
    if (!directory)
        return std::nullopt;
    return *directory + "/pc" + DisplayName() + ".socket";
}

bool SendMessage(host::LocalConnection& connection, const Message& message)
{
    std::vector<Byte> bytes;
    const auto append = [&bytes](Word word) {
        bytes.push_back(Low(word));
        bytes.push_back(High(word));
    };
    append(Mark);
    append(static_cast<Word>(message.What));
    std::ranges::for_each(message.Values, append);
    return connection.Send(bytes);
}

std::optional<Message> ReceiveMessage(host::LocalConnection& connection, host::Milliseconds limit)
{
    const auto bytes = connection.Receive(limit);
    if (!bytes || bytes->size() < HeadingBytes || bytes->size() % 2 != 0)
        return std::nullopt;
    const auto wordAt = [&bytes](std::size_t i) { return MakeWord((*bytes)[i + 1], (*bytes)[i]); };
    if (wordAt(0) != Mark)
        return std::nullopt;
    Message message{static_cast<Operation>(wordAt(2))};
    for (std::size_t i = HeadingBytes; i < bytes->size(); i += 2)
        message.Values.push_back(wordAt(i));
    return message;
}

void AppendRegisters(std::vector<Word>& values, const Registers& registers)
{
    for (const auto member : RegisterOrder)
        values.push_back(registers.*member);
}

Registers RegistersFrom(std::span<const Word> values)
{
    Registers registers;
    for (std::size_t i = 0; i < RegisterCount; ++i)
        registers.*RegisterOrder[i] = values[i];
    return registers;
}

} // namespace pc
