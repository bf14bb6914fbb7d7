// The saver's start: its checks, its command line, and the installation or unloading they lead to.
#pragma once

#include "platform/pc/machine.h"
#include "platform/pc/processor.h"

#include <ostream>
#include <string>

namespace dormivid {

inline constexpr int ExitDone = 0, ExitRefused = 1, ExitBufferTooSmall = 252, ExitNoVga = 254,
                     ExitAlreadyLoaded = 255;

struct Computer {
    pc::Bus& Bus;
    // The same machine when it runs in this process, null when an earlier start left it running.
    pc::Machine* Own;
    pc::Processor Cpu;
};

struct Outcome {
    int ExitCode;
    // The segment of the installed program's prefix; the caller has to stay resident with it.
    std::optional<pc::Word> Installed;
};

Outcome DosSaverMain(std::span<const std::string> arguments, const Computer& computer,
                     std::ostream& out);

} // namespace dormivid
