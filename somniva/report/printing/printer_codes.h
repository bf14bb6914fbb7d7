// The PCL commands that both reports and screen dumps use.
#pragma once

#include "somniva/support/numbers.h"

#include <string>

namespace somniva {

inline const std::string Esc = "\x1B";

inline std::string PclCopies(int copies)
{
    return Esc + "&l" + IntToStr(copies) + 'X';
}

// Code page 437 in upright, medium Courier at ten characters to the inch.
inline std::string PclJobStart(int copies)
{
    std::string commands = Esc + 'E' + PclCopies(copies);
    for (const char* command : {"(10U", "(s0P", "&k0S", "(s0S", "(s0B", "(s3T"})
        commands += Esc + command;
    return commands;
}

inline std::string PclJobEnd()
{
    return Esc + 'E' + PclCopies(1);
}

} // namespace somniva
