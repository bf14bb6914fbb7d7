#include "platform/host/terminal/modes.h"

#include "platform/host/terminal/input_decoder.h"
#include "platform/host/terminal/output.h"

#include <cerrno>
#include <csignal>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace host {
namespace {

volatile std::sig_atomic_t taken = 0;
termios userModes;
std::string undoSequence;
bool clicksWanted = false;

constexpr int Interruptions[] = {SIGTSTP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
struct sigaction previousActions[NSIG];

// The program does not get as far as its exit chain, so this cannot be left to a flag.
void ReleaseAndPassOn(int signal)
{
    const int savedError = errno;
    ReleaseTerminal();
    raise(signal);
    errno = savedError;
}

void StartClickReports()
{
    if (TerminalReportsMouse())
        ChangeTerminal(ReportClicks, ReportNoClicks);
}

} // namespace

bool InputIsTerminal()
{
    // Asked once: a terminal that has hung up no longer says that it is one.
    static const bool isTerminal = isatty(STDIN_FILENO);
    return isTerminal;
}

bool TakeTerminal()
{
    if (taken)
        return true;
    const pid_t foreground = tcgetpgrp(STDIN_FILENO);
    if ((foreground > 0 && foreground != getpgrp()) || tcgetattr(STDIN_FILENO, &userModes) != 0)
        return false;

    undoSequence.clear();
    struct sigaction action {};
    action.sa_handler = ReleaseAndPassOn;
    action.sa_flags = SA_RESTART;
    for (const int signal : Interruptions)
        sigaction(signal, &action, &previousActions[signal]);
    taken = 1;

    termios modes = userModes;
    modes.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    modes.c_iflag &= ~(ICRNL | IXON);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    if (clicksWanted)
        StartClickReports();
    return true;
}

bool TerminalIsTaken()
{
    return taken;
}

void ChangeTerminal(std::string_view sequence, std::string_view undo)
{
    if (!taken)
        return;
    if (undoSequence.find(undo) == std::string::npos)
        undoSequence.insert(0, undo);
    WriteOutput(sequence);
}

void ReportTerminalClicks(bool wanted)
{
    if (std::exchange(clicksWanted, wanted) == wanted || !taken)
        return;
    if (wanted)
        StartClickReports();
    else if (TerminalReportsMouse())
        WriteOutput(ReportNoClicks);
}

// Runs in a signal handler too.
void ReleaseTerminal()
{
    if (!taken)
        return;
    taken = 0;
    [[maybe_unused]] const auto written =
        write(STDOUT_FILENO, undoSequence.data(), undoSequence.size());
    tcsetattr(STDIN_FILENO, TCSANOW, &userModes);
    for (const int signal : Interruptions)
        sigaction(signal, &previousActions[signal], nullptr);
}

} // namespace host
