// The SuperVGA chip families and the names of their chipsets.
#pragma once

#include <optional>
#include <string_view>

namespace dormivid {

// In the order of the list that -s0 prints. The command line can also give any other number.
enum class SuperVGAFamily : int {
    Unknown = -1,
    ATI,
    Ahead,
    ChipsTech,
    Everex,
    Genoa,
    Oak,
    WesternDigital,
    Trident,
    Video7,
    Tseng,
    NCR,
    S3,
    Avance,
    MXIC,
    Primus,
    RealTek,
    Cirrus,
    CirrusLCD,
    Compaq,
    Weitek,
    UMC,
    Hualon,
    IIT,
    ARK,
    Sierra,
    ALi,
    Viper,
    Matrox,
    GenericVGA,
};

inline constexpr int FamilyCount = static_cast<int>(SuperVGAFamily::GenericVGA) + 1;

// A chipset is an index into its family's list.
inline constexpr int UnknownChipset = -1;

struct SuperVGAChip {
    SuperVGAFamily Family = SuperVGAFamily::Unknown;
    int Chipset = UnknownChipset;
};

bool IsValid(SuperVGAFamily family);
std::string_view SuperVGAName(SuperVGAFamily family);
std::optional<std::string_view> ChipsetName(SuperVGAFamily family, int chipset);

} // namespace dormivid
