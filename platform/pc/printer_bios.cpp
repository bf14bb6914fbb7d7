#include "platform/pc/printer_bios.h"

#include "platform/host/file_system.h"
#include "platform/host/process.h"

#include <array>
#include <string>
#include <system_error>
#include <utility>

namespace pc::printer {
namespace {

constexpr Byte Ready = NotBusy | Selected;
constexpr Byte NoAnswer = NotBusy | IoError | TimeOut;
constexpr Byte NoPaper = NotBusy | IoError | OutOfPaper;

class Port {
public:
    explicit Port(int index)
        : path(host::GetSetting("DOS_LPT" + std::to_string(index + 1))
                   .value_or("/dev/lp" + std::to_string(index)))
    {
    }

    // The device stays open until the job ends: the reader of a pipe takes a close for the end.
    Byte Status()
    {
        if (!device.IsOpen() && host::StatusOf(path))
            (void)device.Open(path, host::OpenMode::Append);
        return device.IsOpen() ? Ready : NoAnswer;
    }

    Byte Print(Byte character)
    {
        const Byte status = Status();
        if (status == Ready)
            job.push_back(std::byte{character});
        return status;
    }

    Byte EndJob()
    {
        const int error = job.empty() ? 0 : Deliver(std::exchange(job, {}));
        device.Close();
        if (error == 0)
            return Ready;
        // This is how the host's printer driver says that the paper has run out.
        return std::errc(error) == std::errc::no_space_on_device ? NoPaper : NoAnswer;
    }

private:
    int Deliver(const std::vector<std::byte>& bytes)
    {
        (void)device.Lock(true); // not every device has a lock
        const int error = device.Send(bytes);
        return error != 0 ? error : device.Sync();
    }

    std::string path;
    host::File device;
    std::vector<std::byte> job;
};

Byte Perform(Port& port, const Registers& registers)
{
    switch (registers.AH()) {
    case fnPrint: return port.Print(registers.AL());
    case fnEndJob: return port.EndJob();
    default: return port.Status();
    }
}

} // namespace

void InstallPrinterBios(Machine& machine)
{
    using Ports = std::array<Port, PortCount>;
    const auto ports = std::make_shared<Ports>(Ports{Port(0), Port(1), Port(2)});
    machine.AddService(Interrupt, [ports](Registers& r) {
        r.SetAH(r.DX < PortCount ? Perform((*ports)[r.DX], r) : NoAnswer);
        return true;
    });
}

} // namespace pc::printer
