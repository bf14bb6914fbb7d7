#include "install/surroundings.h"

#include "platform/console/console.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/program.h"
#include "platform/pc/machine.h"
#include "platform/pc/multiplex.h"
#include "platform/pc/residency/remote_machine.h"

#include <sstream>

namespace install {

std::string DirectoryOfPath(std::string_view path)
{
    const std::size_t last = path.rfind('\\');
    return std::string(path.substr(0, last == path.npos ? 0 : last));
}

std::string FindWindowsDir()
{
    std::istringstream path(dos::GetEnv("PATH").value_or(""));
    for (std::string directory; std::getline(path, directory, ';');) {
        host::File file;
        if (directory.empty() ||
            dos::OpenFile(file, directory + "\\win.com", host::OpenMode::Read) != dos::Error::None)
            continue;
        // The host may have another directory whose name differs only in case.
        const std::string upper = dos::UpperCase(directory);
        return dos::SameFile(upper, directory) ? upper : directory;
    }
    return {};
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
