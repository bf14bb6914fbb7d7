/*
 * Keeps one palette table for the whole program, which starts out as the standard one and is
 * replaced as a whole.
 */
#include "somniva/toolkit/palette.h"

#include <utility>

namespace somniva {

namespace {

TDlgPaletteTable& Defaults()
{
    // Built at the first call, so that it is ready even for a view constructed during static
    // initialisation.
    static TDlgPaletteTable table = StandardPalettes();
    return table;
}

} // namespace

TDlgPaletteTable StandardPalettes()
{
    return {
        .View = {0, 15, 15, 0},
        .StaticText = {15, 0, 0, 15},
        .Dialog = {0, 15, 15, 0, 7, 0, 0, 15, 15, 0},
        .Button = {15, 0, 0, 15, 7, 15, 15, 0, 0, 15},
        .ListBox = {15, 0, 15, 0, 7, 0, 0, 15, 15, 0, 15, 0, 0, 15},
    };
}

const TDlgPaletteTable& DefaultPalettes()
{
    return Defaults();
}

void SetDefaultPalettes(TDlgPaletteTable table)
{
    Defaults() = std::move(table);
}

} // namespace somniva
