/*
 * Forks the program, either to go on detached from its shell or to leave a second process that
 * acts when the first one dies. Both wait on a pipe that carries no data: reading ends once the
 * last writing end is closed, which the kernel does even for a killed process.
 */
#include "platform/host/background.h"

#include "platform/host/file_system.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace host {
namespace {

void CloseAllBut(std::span<const int> kept)
{
    // The names are collected before the first close, which could otherwise hit the descriptor of
    // the listing itself.
    for (const auto& name : ListDirectory("/proc/self/fd").value_or(std::vector<std::string>{})) {
        const int descriptor = std::atoi(name.c_str());
        if (std::ranges::find(kept, descriptor) == kept.end())
            close(descriptor);
    }
    ReserveStandardStreams();
}

void WaitUntilClosed(const Descriptor& pipe)
{
    char byte = 0;
    while (read(pipe.Number(), &byte, 1) < 0 && errno == EINTR) {
    }
}

struct Pipe {
    Descriptor Reading, Writing;
};

std::optional<Pipe> NewPipe()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    return Pipe{Descriptor(ends[0]), Descriptor(ends[1])};
}

} // namespace

void ReserveStandardStreams()
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) < 0)
            open("/dev/null", O_RDWR);
    }
}

int ContinueInBackground(std::span<const int> kept)
{
    // The first process leaves through _exit, which flushes nothing, so buffered output must go
    // out before the fork.
    std::fflush(nullptr);
    auto detached = NewPipe();
    const pid_t child = detached ? fork() : -1;
    if (child < 0)
        return errno;
    if (child > 0) {
        // Until then a terminal that closes as this process ends would take the copy with it.
        detached->Writing = Descriptor();
        WaitUntilClosed(detached->Reading);
        _exit(0);
    }
    setsid();
    [[maybe_unused]] const int failed = chdir("/");
    std::vector<int> open(kept.begin(), kept.end());
    // Both ends stay open past CloseAllBut; their owner closes them on return, which releases the
    // waiting process.
    open.insert(open.end(), {detached->Reading.Number(), detached->Writing.Number()});
    CloseAllBut(open);
    return 0;
}

LastWill::LastWill(const char* processName, const std::function<void()>& action)
{
    auto pipe = NewPipe();
    if (!pipe)
        return;
    executor = fork();
    if (executor != 0) {
        lifeline = std::move(pipe->Writing);
        return;
    }
    // Under its own name and in its own group, so that it is not killed along with the program.
    prctl(PR_SET_NAME, processName);
    setpgid(0, 0);
    // This also closes the inherited writing end, without which the wait would never finish.
    CloseAllBut(std::array{pipe->Reading.Number()});
    WaitUntilClosed(pipe->Reading);
    action();
    _exit(0);
}

LastWill::~LastWill()
{
    if (executor < 0)
        return;
    // The kill must come before the lifeline closes, which happens after this body; otherwise the
    // action would run.
    kill(executor, SIGKILL);
    while (waitpid(executor, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace host
