#include "platform/pc/residency/machine_server.h"

#include "platform/pc/multiplex.h"
#include "platform/pc/vbe_bios.h"
#include "platform/pc/vbe_power.h"

#include <utility>

namespace pc {
namespace {

constexpr std::size_t MostClients = 64;
constexpr Word Windows31 = 0x030A;

bool IsPortSize(Word size)
{
    return size == 1 || size == 2 || size == 4;
}

bool IsWellFormed(const Message& request)
{
    const std::vector<Word>& values = request.Values;
    switch (request.What) {
    case Operation::Read: return values.size() == 3 && values[2] <= MostBytesInMessage;
    case Operation::Write: return values.size() >= 2;
    case Operation::Free: return values.size() == 1;
    case Operation::Interrupt: return values.size() == 1 + RegisterCount;
    case Operation::In: return values.size() == 2 && IsPortSize(values[1]);
    case Operation::Out: return values.size() == 4 && IsPortSize(values[1]);
    case Operation::StartWindows: return values.empty();
    }
    return false;
}

} // namespace

MachineServer::MachineServer(Machine& machine, host::LocalListener& listener,
                             std::function<void()> beforeAnswer)
    : machine(machine), listener(listener), beforeAnswer(std::move(beforeAnswer))
{
}

std::vector<int> MachineServer::Descriptors() const
{
    std::vector<int> descriptors{listener.Number()};
    for (const Client& client : clients)
        descriptors.push_back(client.Connection.Number());
    return descriptors;
}

void MachineServer::Serve()
{
    // Oldest first, so that a program sees the end of one that ended before it started.
    for (auto client = clients.begin(); client != clients.end();) {
        if (!client->Connection.HasInput() || Answer(*client)) {
            ++client;
            continue;
        }
        if (client->RunsWindows)
            EndWindows();
        client = clients.erase(client);
    }
    if (auto connection = listener.Accept(); connection && clients.size() < MostClients)
        clients.push_back({std::move(*connection)});
}

bool MachineServer::Answer(Client& client)
{
    const auto request = ReceiveMessage(client.Connection, {});
    if (!request || !IsWellFormed(*request))
        return false;
    const Message answer{request->What, CarryOut(*request, client)};
    beforeAnswer();
    return SendMessage(client.Connection, answer);
}

std::vector<Word> MachineServer::CarryOut(const Message& request, Client& client)
{
    const std::span<const Word> values = request.Values;
    switch (request.What) {
    case Operation::Read: {
        std::vector<Byte> bytes(values[2]);
        machine.Read({values[0], values[1]}, bytes);
        return {bytes.begin(), bytes.end()};
    }
    case Operation::Write:
        machine.Write({values[0], values[1]}, std::vector<Byte>(values.begin() + 2, values.end()));
        break;
    case Operation::Free: return {machine.Free(values[0])};
    case Operation::Interrupt: {
        std::vector<Word> answer;
        AppendRegisters(answer, Interrupt(Low(values[0]), RegistersFrom(values.subspan(1))));
        return answer;
    }
    case Operation::In: {
        const Dword value = machine.In(values[0], values[1]);
        return {LowWord(value), HighWord(value)};
    }
    case Operation::Out: machine.Out(values[0], values[1], MakeDword(values[3], values[2])); break;
    case Operation::StartWindows: StartWindows(client); break;
    }
    return {};
}

Registers MachineServer::Interrupt(Byte number, Registers registers)
{
    // A running Windows stands in front of everything that was loaded before it.
    if (windowsClients > 0 && number == MultiplexInterrupt && registers.AX == WindowsVersionQuery) {
        registers.AX = 0;
        registers.BX = Windows31;
    } else {
        machine.Interrupt(number, registers);
    }
    return registers;
}

void MachineServer::StartWindows(Client& client)
{
    if (!std::exchange(client.RunsWindows, true) && ++windowsClients == 1)
        Interrupt(MultiplexInterrupt, {.AX = WindowsStarting});
}

void MachineServer::EndWindows()
{
    Interrupt(VideoServices, SetStateCall(PowerState::On));
    if (--windowsClients == 0)
        Interrupt(MultiplexInterrupt, {.AX = WindowsEnded});
}

} // namespace pc
