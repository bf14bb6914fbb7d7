#include "platform/pc/residency/program_block.h"

namespace pc {
namespace {

constexpr Word EnvironmentField = 0x2C;
constexpr Word EnvironmentParagraphs = 0x10;

Word ProgramParagraphs(Word imageBytes)
{
    return PrefixParagraphs + (imageBytes + 15) / 16;
}

} // namespace

std::optional<Word> LoadProgram(Machine& machine, Word imageBytes)
{
    const auto environment = machine.Allocate(EnvironmentParagraphs);
    if (!environment)
        return std::nullopt;
    const auto prefix = machine.Allocate(ProgramParagraphs(imageBytes));
    if (prefix)
        machine.WriteWord({*prefix, EnvironmentField}, *environment);
    else
        machine.Free(*environment);
    return prefix;
}

void KeepProgram(Machine& machine, Word prefix, Word imageBytes)
{
    const FarPtr field{prefix, EnvironmentField};
    machine.Free(machine.ReadWord(field));
    machine.WriteWord(field, 0);
    machine.Shrink(prefix, ProgramParagraphs(imageBytes));
}

} // namespace pc
