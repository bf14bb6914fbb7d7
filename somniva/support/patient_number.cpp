/*
 * Accepts a text of exactly seven digits whose weighted sum ends in 0 or 3.
 */
#include "somniva/support/patient_number.h"

namespace somniva {

bool IsPatientNumber(std::string_view s)
{
    if (s.size() != 7 || s.find_first_not_of("0123456789") != s.npos)
        return false;
    int sum = 0, position = 0;
    // Each digit adds 2 to the power of digit plus position, modulo 11, with positions counted
    // from 1, so swapped digits can change the sum.
    for (const char digit : s)
        sum += (1 << (digit - '0' + ++position)) % 11;
    return sum % 10 == 0 || (sum + 7) % 10 == 0;
}

} // namespace somniva
