/*
 * Cuts a path down to its directory, and ends the installer when Windows 3 is running.
 */
#include "install/surroundings.h"

#include "platform/console/console.h"
#include "platform/dos/program.h"
#include "platform/pc/machine.h"
#include "platform/pc/multiplex.h"
#include "platform/pc/residency/remote_machine.h"

namespace install {

std::string DirectoryOfPath(std::string_view path)
{
    // C:\VIDRIX51\UNZIP.EXE gives C:\VIDRIX51, and a file in the root gives just the drive, C:.
    const std::size_t last = path.rfind('\\');
    return std::string(path.substr(0, last == path.npos ? 0 : last));
}

void RefuseWindowsDosBox()
{
    const auto resident = pc::RemoteMachine::Connect();
    if (pc::Windows3IsRunning(resident ? static_cast<pc::Bus&>(*resident) : pc::TheMachine())) {
        console::WriteLine("This program cannot be run in a Windows DOS box");
        dos::Halt(1);
    }
}

} // namespace install
