// The longer texts that the saver prints.
#pragma once

#include "dormivid/families.h"

#include <ostream>

namespace dormivid {

inline constexpr std::string_view AlreadyLoadedLine =
    "DORMIVID(tm) is already loaded - installation aborted.\n";

void PrintBanner(std::ostream& out);
void PrintUsage(std::ostream& out);
void PrintFamilies(std::ostream& out);
void PrintChipsets(std::ostream& out, SuperVGAFamily family);
void PrintVideoCard(std::ostream& out, SuperVGAChip chip);

} // namespace dormivid
