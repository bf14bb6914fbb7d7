// The machine that a resident program left running in another process. Once that process is gone
// or has stopped answering, it behaves like a machine with nothing in it.
#pragma once

#include "platform/pc/bus.h"
#include "platform/pc/residency/protocol.h"

#include <memory>

namespace pc {

class RemoteMachine final : public Bus {
public:
    // Empty when nothing is resident.
    static std::unique_ptr<RemoteMachine> Connect();
    explicit RemoteMachine(host::LocalConnection connection) : connection(std::move(connection)) {}

    void Read(FarPtr address, std::span<Byte> bytes) const override;
    void Write(FarPtr address, std::span<const Byte> bytes) override;
    bool Free(Word segment) override;
    void Interrupt(Byte number, Registers& registers) override;
    Dword In(Word port, int size) override;
    void Out(Word port, int size, Dword value) override;

    // Windows runs on that machine from here until the connection closes.
    void StartWindows();

private:
    std::optional<std::vector<Word>> Ask(const Message& request, std::size_t answerSize) const;

    mutable std::optional<host::LocalConnection> connection;
};

} // namespace pc
