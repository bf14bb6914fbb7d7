// The BIOS printer services on interrupt 17h: AH is the function, DX the port from 0, and the
// status comes back in AH. Behind LPT1 to LPT3 stand the devices, pipes or files that the settings
// DOS_LPT1 to DOS_LPT3 name; one that is absent is a printer that does not answer.
#pragma once

#include "platform/pc/machine.h"

namespace pc::printer {

inline constexpr Byte Interrupt = 0x17;
inline constexpr int PortCount = 3;

enum Function : Byte {
    fnPrint = 0, // the character in AL
    fnStatus = 2,
    // Characters are held back until this call and then reach the host in one piece, so that the
    // jobs of programs that share a printer do not mix.
    fnEndJob = 3,
};

inline constexpr Byte TimeOut = 0x01;
inline constexpr Byte IoError = 0x08;
inline constexpr Byte Selected = 0x10;
inline constexpr Byte OutOfPaper = 0x20;
inline constexpr Byte NotBusy = 0x80;

void InstallPrinterBios(Machine& machine);

} // namespace pc::printer
