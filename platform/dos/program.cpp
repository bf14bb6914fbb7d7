#include "platform/dos/program.h"

#include "platform/dos/paths.h"
#include "platform/dos/windows_directory.h"
#include "platform/host/process.h"

#include <cstdio>
#include <cstdlib>

namespace dos {
namespace {

std::vector<std::string> commandLine;
std::vector<std::function<void()>> exitChain;
std::function<void()> endHandler;
int endingCode = 0;
bool ending = false;

} // namespace

void StartProgram(int argc, char** argv)
{
    if (argc > 0)
        SetParameters({argv + 1, argv + argc});
    host::CatchEndSignals();
}

const std::vector<std::string>& Parameters()
{
    return commandLine;
}

void SetParameters(std::vector<std::string> parameters)
{
    commandLine = std::move(parameters);
}

std::string ProgramPath()
{
    return ExpandPath(host::ProgramPath());
}

std::optional<std::string> GetEnv(const std::string& name)
{
    if (name == "PATH")
        return host::GetSetting("DOS_PATH").value_or(std::string(UsualWindowsDirectory));
    return host::GetSetting(name);
}

void AddExitProc(std::function<void()> procedure)
{
    exitChain.push_back(std::move(procedure));
}

void RunExitChain(int exitCode)
{
    endingCode = exitCode;
    while (!exitChain.empty()) {
        const auto procedure = std::move(exitChain.back());
        exitChain.pop_back();
        procedure();
    }
}

int ExitCode()
{
    return endingCode;
}

void Halt(int exitCode)
{
    ending = true;
    RunExitChain(exitCode);
    std::fflush(nullptr);
    std::quick_exit(exitCode);
}

void RunError(Error error)
{
    const int code = static_cast<int>(error);
    // Last of all, when the screen is a text screen again.
    exitChain.insert(exitChain.begin(),
                     [code] { std::fprintf(stderr, "Runtime error %03d.\n", code); });
    Halt(code);
}

void SetEndHandler(std::function<void()> handler)
{
    endHandler = std::move(handler);
}

void EndIfRequested()
{
    const int signal = host::EndRequest();
    if (signal == 0)
        return;
    // The request stays set: should the ending itself wait for the user, it goes on with the exit
    // chain instead.
    if (ending || !endHandler)
        Halt(128 + signal);
    ending = true;
    endHandler();
    Halt(0);
}

} // namespace dos
