// Serves a machine to later programs, and tells the machine when Windows starts and ends among
// them.
#pragma once

#include "platform/pc/machine.h"
#include "platform/pc/residency/protocol.h"

#include <list>

namespace pc {

class MachineServer {
public:
    // `beforeAnswer` runs after each request: what it does is done when the client goes on.
    MachineServer(Machine& machine, host::LocalListener& listener,
                  std::function<void()> beforeAnswer);

    // When one of these has input, Serve has work.
    std::vector<int> Descriptors() const;
    // Answers the waiting requests, one for each client, and never waits itself. A client that
    // sends anything else or does not take its answers is dropped.
    void Serve();

private:
    struct Client {
        host::LocalConnection Connection;
        bool RunsWindows = false;
    };

    bool Answer(Client& client);
    std::vector<Word> CarryOut(const Message& request, Client& client);
    Registers Interrupt(Byte number, Registers registers);
    void StartWindows(Client& client);
    void EndWindows();

    Machine& machine;
    host::LocalListener& listener;
    std::function<void()> beforeAnswer;
    std::list<Client> clients;
    int windowsClients = 0;
};

} // namespace pc
