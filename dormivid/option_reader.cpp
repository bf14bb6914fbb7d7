/*
 * Takes switches off the front of the arguments, one letter for each call. What is left of the
 * current argument waits in `group`, and a new argument is opened only when that is empty. Letters
 * and values are found by narrowing views, so the caller's strings must outlive the options.
 */
#include "dormivid/option_reader.h"

#include "platform/dos/real_numbers.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <utility>

namespace dormivid {

std::string_view OptionReader::TakeArgument()
{
    // The caller must make sure that `rest` is not empty.
    const std::string_view argument = rest.front();
    rest = rest.subspan(1);
    return argument;
}

Option OptionReader::NextOption(std::string_view letters)
{
    if (group.empty()) {
        if (rest.empty() || !(rest.front().starts_with('-') || rest.front().starts_with('/')))
            return {Option::NoMoreSwitches};
        group = TakeArgument().substr(1);
    }
    // A lone "-" leaves nothing to read. A ":" would otherwise match the value marks in `letters`.
    if (group.empty() || group.front() == ':')
        return {Option::Invalid};
    const std::size_t position = letters.find(group.front());
    if (position == letters.npos)
        return {Option::Invalid};
    group.remove_prefix(1);

    Option option{Option::Switch, static_cast<char>(std::tolower(letters[position]))};
    if (letters.substr(position + 1).starts_with(':')) {
        if (group.empty() && rest.empty())
            return {Option::Invalid};
        // "-s3" and "-s 3" both give "3". Emptying the group keeps the value from being read as
        // more switches.
        option.Value = group.empty() ? TakeArgument() : std::exchange(group, {});
    }
    return option;
}

std::int16_t NumberOf(std::string_view text)
{
    constexpr int Largest = std::numeric_limits<std::int16_t>::max();
    const int number = dos::LeadingNumber(text).value_or(0);
    // The range is symmetric: 40000 becomes 32767 and -40000 becomes -32767.
    return static_cast<std::int16_t>(std::clamp(number, -Largest, Largest));
}

} // namespace dormivid
