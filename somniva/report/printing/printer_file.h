// The one channel of printed output: a printer port through the BIOS, or a file.
#pragma once

#include "platform/dos/error.h"
#include "platform/pc/registers.h"

#include <string>
#include <string_view>

namespace somniva {

// Ports count from 1.
bool PrinterReady(int port);

class TPrinterFile {
public:
    // Both close what was open and answer whether the new output is.
    bool AssignPrinter(int port);
    // SOMNPRN.n in the current directory, with the lowest n that no other run has taken.
    bool AssignPrinterFile();
    bool PrinterOpen() const { return port != 0 || !fileName.empty(); }

    // The first failure sticks, and is FlushPrinter's answer.
    void Write(std::string_view bytes);
    // Ends the job. A file gets all of it or nothing.
    [[nodiscard]] dos::Error FlushPrinter();
    // A file that got nothing is not left behind.
    void Close();

private:
    dos::Error PrintCharacter(char character);

    int port = 0;
    pc::Byte lastStatus = 0;
    std::string fileName;
    std::string unwritten; // of the file
    dos::Error status = dos::Error::None;
};

extern TPrinterFile PrinterFile;

} // namespace somniva
