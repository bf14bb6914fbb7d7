// Reads the switches at the start of a command line, one letter at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace dormivid {

struct Option {
    enum Kind { Switch, NoMoreSwitches, Invalid };
    Kind What;
    char Letter = 0; // in lower case
    std::string_view Value;
};

// Switches begin with "-" or "/" and may be grouped behind one sign. A value follows its letter
// directly or stands in the next argument.
class OptionReader {
public:
    explicit OptionReader(std::span<const std::string> arguments) : rest(arguments) {}

    // In `letters`, a ":" follows each letter that takes a value.
    Option NextOption(std::string_view letters);
    // After the last switch: the plain arguments.
    std::span<const std::string> Rest() const { return rest; }

private:
    std::string_view TakeArgument();

    std::span<const std::string> rest;
    std::string_view group;
};

// 0 without digits. A number that is too large becomes the largest there is, not a small one.
std::int16_t NumberOf(std::string_view text);

} // namespace dormivid
