/*
 * Turns family and chipset numbers into names for the lists and messages. A family's value is its
 * row in one constant table, and a chipset is a position in that row's list, so the order of both
 * is part of their meaning. Numbers may come straight from the command line, and so the lookups
 * check them before they touch the table.
 */
#include "dormivid/families.h"

#include <vector>

namespace dormivid {
namespace {

struct FamilyNames {
    // This and the chipset names view string literals, which last as long as the program, so the
    // views handed out stay valid.
    std::string_view Name;
    // May be empty, as for the generic VGA. Where there is an entry for unknown chips it stands
    // last, so such a chip also passes the lowest-chipset limits in chip_power_method.cpp.
    std::vector<std::string_view> Chipsets;
};

// The rows must follow the order of SuperVGAFamily. One row too many stops the build, but a
// missing row only leaves an empty one at the end. A chipset put into the middle of a list moves
// all those after it: Cirrus 12 is the CL-GD5429, where the Cirrus power routine begins, and that
// limit would have to move too.
const FamilyNames Names[FamilyCount] = {
    {"ATI",
     {"18800", "18800-1", "28800-2", "28800-4", "28800-5", "28800-6", "Mach32 68800-3",
      "Mach32 68800-6", "Mach32 68800-LX", "Mach32 68800-AX", "Mach64 88800-GX"}},
    {"AHEAD", {"V5000A", "V5000B"}},
    {"Chips & Tech",
     {"C&T 82c451", "C&T 82c452", "C&T 82c455", "C&T 82c456", "C&T 82c457", "C&T 82c453",
      "C&T 82c450", "C&T 65510", "C&T 65520", "C&T 65530", "C&T 65535", "C&T 65540", "C&T 65545",
      "C&T 64300 WinGine", "C&T 64310 WinGine", "Unknown chips"}},
    {"Everex",
     {"EvNR", "Ev236 - Trident", "Ev620 - Trident", "Ev623 - ET4000", "Ev629 - ET4000",
      "Ev673 - Trident", "Ev678 - Trident"}},
    {"Genoa", {"GVGA"}},
    {"OAK", {"OTI-037C", "OTI-057", "OTI-067", "OTI-077", "OTI-087"}},
    {"Western Digital",
     {"PVGA1A", "WD90C00/PVGA1B", "WD90C10", "WD90C11", "WD90C20", "WD90C20A", "WD90C22", "WD90C24",
      "WD90C26A", "WD90C30", "WD90C31", "WD90C33"}},
    {"Trident",
     {"TVGA8800CS", "TVGA8900B", "TVGA9000", "TVGA9000i", "TLCD9100", "TLCD9100B", "TLCD9320",
      "LX8200", "TVGA8900C", "TVGA8900CL", "TVGA8900D", "TVGA9200CXr", "TGUI9400CXi", "TGUI9420DGi",
      "TGUI9440AGi", "Unknown TVGA"}},
    {"Video7", {"VEGA", "HT208", "HT209", "HT216"}},
    {"Tseng Labs",
     {"ET3000", "ET4000", "ET4000 Speedstar 24", "ET4000 Genoa 7900", "ET4000/W32",
      "ET4000/W32i rev A", "ET4000/W32i rev B", "ET4000/W32i rev C", "ET4000/W32p rev A",
      "ET4000/W32p rev B", "ET4000/W32p rev C", "ET4000/W32p rev D",
      "ET4000/W32 unknown revision"}},
    {"NCR", {"77C21", "77C22", "77C22E", "77C22E+", "77C32BLT"}},
    {"S3",
     {"86c911",       "86c924",       "86c801revA/B", "86c801revC", "86c801revD", "86c801revP",
      "86c801revI",   "86c805revA/B", "86c805revC",   "86c805revD", "86c805revP", "86c805revI",
      "86c928revA/B", "86c928revD",   "86c928revE",   "86c928PCI",  "Vision 864", "Vision 964",
      "Vision 866",   "Vision 868",   "Vision 968",   "Trio32",     "Trio64",     "Unknown S3"}},
    {"Avance Logic",
     {"ALG2101", "ALG2201", "ALG2228", "ALG2301", "ALG2302", "ALG2364", "Unknown ALG chip"}},
    {"MXIC", {"86000", "86010"}},
    {"Primus", {"P2000"}},
    {"RealTek", {"RTG3103", "RTG3105", "RTG3106"}},
    {"Cirrus Logic",
     {"CL-GD6205", "CL-GD6215", "CL-GD6225", "CL-GD6235", "CL-GD6245", "CL-GD5401 (AVGA1)",
      "CL-GD5402 (AVGA2)", "CL-GD5420", "CL-GD5422", "CL-GD5424", "CL-GD5426", "CL-GD5428",
      "CL-GD5429", "CL-GD5430", "CL-GD5434", "CL-GD5452", "Unknown Cirrus"}},
    {"Cirrus Logic LCD", {"CL-GD6410", "CL-GD6412", "CL-GD6420", "CL-GD6440", "Unknown Cirrus64"}},
    {"Compaq", {"IVGS", "AVGA", "QVision 1024", "QVision 1280"}},
    {"Weitek", {"P9000 + 5086", "P9000 + 5186", "P9000 + 5286", "P9100"}},
    {"UMC", {"UM85c408", "UM85c418"}},
    {"Hualon", {"HM86304", "HM86314"}},
    {"IIT", {"AGX-010/11", "AGX-014", "AGX-015", "AGX-016", "AGX-017", "Unknown AGX"}},
    {"ARK Logic", {"ARK1000VL", "ARK1000PV", "ARK2000PV", "Unknown ARK"}},
    {"Sierra Semiconductor", {"Falcon/64", "Unknown Sierra"}},
    {"Acer Labs", {"ALi CAT-32", "ALi CAT-64", "Unknown ALi"}},
    {"Diamond Viper", {"P9000+W5186 VLB", "P9000+Oak87 VLB", "P9000+W5186 PCI", "P9000+Oak87 PCI"}},
    {"Matrox MGA", {"Atlas", "Unknown MGA"}},
    {"Generic VGA", {}},
};

} // namespace

bool IsValid(SuperVGAFamily family)
{
    // Both ends matter: -s0 gives -1, and -s30 gives 29, one past the generic VGA at 28.
    return family >= SuperVGAFamily::ATI && family <= SuperVGAFamily::GenericVGA;
}

std::string_view SuperVGAName(SuperVGAFamily family)
{
    // The table is read only for a valid family; any other number gets a text that can be printed
    // as it is.
    return IsValid(family) ? Names[static_cast<int>(family)].Name : "Invalid SuperVGA id!";
}

std::optional<std::string_view> ChipsetName(SuperVGAFamily family, int chipset)
{
    if (!IsValid(family))
        return std::nullopt;
    const auto& chipsets = Names[static_cast<int>(family)].Chipsets;
    // std::ssize is signed, so a chipset of -1 is compared as a negative number. With an empty
    // list every chipset ends here.
    if (chipset < 0 || chipset >= std::ssize(chipsets))
        return std::nullopt;
    return chipsets[chipset];
}

} // namespace dormivid
