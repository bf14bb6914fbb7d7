// A program's life: its command line and environment, and the exit chain through which it ends.
#pragma once

#include "platform/dos/error.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dos {

// The first call of every main(): keeps the parameters and lets signals end the program in order.
void StartProgram(int argc, char** argv);

// The command line without the program's name.
const std::vector<std::string>& Parameters();
void SetParameters(std::vector<std::string> parameters);

// The running program's file, in full DOS form.
std::string ProgramPath();

// A variable of the DOS environment: PATH is the setting DOS_PATH, every other is the host's.
std::optional<std::string> GetEnv(const std::string& name);

// The chain runs newest first and each procedure once, also when one of them calls Halt.
void AddExitProc(std::function<void()> procedure);
void RunExitChain(int exitCode);
// The code that the program is ending with, for exit procedures.
int ExitCode();

// Runs the exit chain and ends the process. No destructors run, of locals or of globals: what
// must be put in order belongs in an exit procedure.
[[noreturn]] void Halt(int exitCode);

// Ends the program on a failure that no caller expects; the error's number is the exit code.
[[noreturn]] void RunError(Error error);

// What to do before ending with code 0 when a signal arrives or the window is closed. Without a
// handler the program ends with 128 plus the signal's number.
void SetEndHandler(std::function<void()> handler);

// Does not return when the end was asked for. Called wherever the platform waits for the user and
// in long searches, so that the end never falls in the middle of a change.
void EndIfRequested();

} // namespace dos
