#include "platform/dos/spawn.h"

#include "platform/dos/paths.h"

namespace dos {
namespace {

bool IsFullDosPath(std::string_view argument)
{
    return !argument.empty() && argument.substr(1).starts_with(":\\");
}

} // namespace

std::optional<int> Spawn(std::string_view program, const std::vector<std::string>& arguments,
                         host::ChildStreams streams)
{
    std::vector<std::string> command{ExpandPath(program)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    for (std::string& argument : command) {
        if (!IsFullDosPath(argument))
            continue;
        const auto path = HostPath(argument);
        if (!path)
            return std::nullopt;
        argument = *path;
    }
    return host::Spawn(std::move(command), streams);
}

} // namespace dos
