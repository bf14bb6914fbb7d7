// The form in which the password is stored. It keeps a glance at the file from giving the password
// away, and no more: anybody who can read the file can turn it back.
#pragma once

#include <string>

namespace dimscrn {

// Every printable character becomes another printable one.
void ScramblePassword(std::string& text);
void UnscramblePassword(std::string& text);

} // namespace dimscrn
