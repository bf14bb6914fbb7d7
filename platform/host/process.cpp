#include "platform/host/process.h"

#include "platform/host/file_system.h"

#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace host {
namespace {

volatile std::sig_atomic_t endRequest = 0;

void NoteEndRequest(int signal)
{
    endRequest = signal;
}

// Unlike SIG_IGN, a handler is not passed on to the programs that this one starts.
void Disregard(int) {}

void Catch(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler; // without SA_RESTART, so that a wait ends at once
    sigaction(signal, &action, nullptr);
}

} // namespace

std::optional<std::string> GetSetting(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (!value || !*value)
        return std::nullopt;
    return value;
}

std::string ProgramPath()
{
    return RealPath("/proc/self/exe").value_or("");
}

std::int64_t FreeMemory()
{
    return std::int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
}

void CatchEndSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        Catch(signal, NoteEndRequest);
    for (const int signal : {SIGPIPE, SIGXFSZ})
        Catch(signal, Disregard);
}

void RequestEnd()
{
    endRequest = SIGTERM;
}

int EndRequest()
{
    return endRequest;
}

void ClearEndRequest()
{
    endRequest = 0;
}

} // namespace host
