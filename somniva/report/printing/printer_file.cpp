/*
 * Sends print jobs character by character to a printer port, or collects them in memory for a
 * file. The Assign methods choose the output, Write fills it, FlushPrinter ends the job and Close
 * lets go of the output. While port is 0, text goes to unwritten instead of the BIOS. The first
 * error of a character is kept in status until FlushPrinter hands it out and clears it.
 */
#include "somniva/report/printing/printer_file.h"

#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/pc/printer_bios.h"
#include "somniva/support/disk.h"
#include "somniva/support/numbers.h"
#include "somniva/support/real_mode.h"

#include <utility>

namespace somniva {
namespace {

using namespace pc::printer;

// The BIOS takes the function in AH, the character in AL and a port that counts from 0, so port 1
// goes out as 0. The status comes back in AH.
pc::Byte CallBios(Function function, int port, char character = 0)
{
    TDosRegisters registers{.AX = pc::MakeWord(function, character),
                            .DX = static_cast<pc::Word>(port - 1)};
    RealModeInterrupt(Interrupt, registers);
    return registers.AH();
}

dos::Error ErrorOf(pc::Byte biosStatus)
{
    if (biosStatus & OutOfPaper)
        return dos::Error::OutOfPaper;
    return biosStatus & TimeOut ? dos::Error::DeviceWriteFault : dos::Error::None;
}

} // namespace

TPrinterFile PrinterFile;

bool PrinterReady(int port)
{
    return (CallBios(fnStatus, port) & (TimeOut | IoError | OutOfPaper)) == 0;
}

bool TPrinterFile::AssignPrinter(int newPort)
{
    // Ending a job on the port that is about to be used would hang up on the reader of a pipe.
    if (newPort != port)
        Close();
    const bool usable =
        newPort >= 1 && newPort <= PortCount && ErrorOf(lastStatus) == dos::Error::None;
    port = usable ? newPort : 0;
    return PrinterOpen();
}

bool TPrinterFile::AssignPrinterFile()
{
    Close();
    // CreateNew fails on an existing file, so finding a free number and claiming it are one step.
    // With SOMNPRN.0 taken, number 1 is tried; an error other than FileExists ends the search with
    // fileName still empty.
    for (int number = 0;; ++number) {
        const std::string name = dos::ExpandPath("SOMNPRN." + IntToStr(number));
        host::File claimed;
        const dos::Error error = dos::OpenFile(claimed, name, host::OpenMode::CreateNew);
        if (error == dos::Error::None)
            fileName = name;
        if (error != dos::Error::FileExists)
            return PrinterOpen();
    }
}

void TPrinterFile::Write(std::string_view bytes)
{
    if (port == 0) {
        unwritten += bytes;
        return;
    }
    for (std::size_t i = 0; i < bytes.size() && status == dos::Error::None; ++i)
        status = PrintCharacter(bytes[i]);
}

dos::Error TPrinterFile::PrintCharacter(char character)
{
    do
        lastStatus = CallBios(fnStatus, port);
    while (!(lastStatus & NotBusy));
    if (ErrorOf(lastStatus) == dos::Error::None)
        lastStatus = CallBios(fnPrint, port, character);
    return ErrorOf(lastStatus);
}

dos::Error TPrinterFile::FlushPrinter()
{
    dos::Error delivery = dos::Error::None;
    if (port != 0)
        delivery = ErrorOf(CallBios(fnEndJob, port));
    else if (!unwritten.empty())
        delivery = dos::AppendToFile(fileName, std::exchange(unwritten, {}));
    const dos::Error earlier = std::exchange(status, dos::Error::None);
    return earlier != dos::Error::None ? earlier : delivery;
}

// The flush must come first: it needs port and fileName, and until then a new file with text
// waiting still has size 0 and would be deleted.
void TPrinterFile::Close()
{
    (void)FlushPrinter();
    if (!fileName.empty() && GetFileSizeByName(fileName) == 0)
        (void)dos::DeleteFile(fileName);
    port = 0;
    fileName.clear();
}

} // namespace somniva
