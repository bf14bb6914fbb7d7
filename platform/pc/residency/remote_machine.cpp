#include "platform/pc/residency/remote_machine.h"

#include <algorithm>

namespace pc {
namespace {

constexpr std::chrono::seconds Patience{20};

} // namespace

std::unique_ptr<RemoteMachine> RemoteMachine::Connect()
{
    const auto path = ResidentSocketPath();
    auto connection = path ? host::LocalConnection::Open(*path) : std::nullopt;
    return connection ? std::make_unique<RemoteMachine>(std::move(*connection)) : nullptr;
}

std::optional<std::vector<Word>> RemoteMachine::Ask(const Message& request,
                                                    std::size_t answerSize) const
{
    if (connection && SendMessage(*connection, request)) {
        const auto answer = ReceiveMessage(*connection, Patience);
        if (answer && answer->What == request.What && answer->Values.size() == answerSize)
            return answer->Values;
    }
    // A late answer would be taken for that of the next request.
    connection.reset();
    return std::nullopt;
}

void RemoteMachine::Read(FarPtr address, std::span<Byte> bytes) const
{
    std::ranges::fill(bytes, 0);
    for (std::size_t done = 0; done < bytes.size(); done += MostBytesInMessage) {
        const FarPtr from = address + static_cast<int>(done);
        const auto count = static_cast<Word>(std::min(bytes.size() - done, MostBytesInMessage));
        if (const auto values = Ask({Operation::Read, {from.Segment, from.Offset, count}}, count))
            std::ranges::transform(*values, bytes.begin() + done, Low);
    }
}

void RemoteMachine::Write(FarPtr address, std::span<const Byte> bytes)
{
    for (std::size_t done = 0; done < bytes.size(); done += MostBytesInMessage) {
        const FarPtr to = address + static_cast<int>(done);
        Message request{Operation::Write, {to.Segment, to.Offset}};
        std::ranges::copy(bytes.subspan(done, std::min(bytes.size() - done, MostBytesInMessage)),
                          std::back_inserter(request.Values));
        Ask(request, 0);
    }
}

bool RemoteMachine::Free(Word segment)
{
    const auto values = Ask({Operation::Free, {segment}}, 1);
    return values && values->front() != 0;
}

void RemoteMachine::Interrupt(Byte number, Registers& registers)
{
    Message request{Operation::Interrupt, {number}};
    AppendRegisters(request.Values, registers);
    if (const auto values = Ask(request, RegisterCount))
        registers = RegistersFrom(*values);
}

Dword RemoteMachine::In(Word port, int size)
{
    const auto values = Ask({Operation::In, {port, static_cast<Word>(size)}}, 2);
    return values ? MakeDword((*values)[1], (*values)[0]) : AllOnes(size);
}

void RemoteMachine::Out(Word port, int size, Dword value)
{
    Ask({Operation::Out, {port, static_cast<Word>(size), LowWord(value), HighWord(value)}}, 0);
}

void RemoteMachine::StartWindows()
{
    Ask({Operation::StartWindows}, 0);
}

} // namespace pc
