/*
 * Saves the current screen as an uncompressed BMP picture with a fixed palette. SaveScreenAsBmp
 * takes the frame, EncodeBmp builds the whole file in memory and PixelRows packs the pixels for
 * it, so the disk is not touched until the picture is complete.
 */
#include "somniva/report/exports/bmp_dump.h"

#include "platform/dos/file_replacement.h"
#include "platform/dos/program.h"
#include "platform/dos/stream.h"
#include "somniva/support/screen/drawing.h"

namespace somniva {
namespace {

constexpr int FileHeaderBytes = 14, InfoHeaderBytes = 40;

// 0xRRGGBB, which the file holds as blue, green, red and a zero.
constexpr std::int32_t DumpPalette[16] = {
    0x000000, 0x0000C0, 0x00C000, 0x00C0C0, 0xC00000, 0xC000C0, 0x804000, 0xC0C0C0,
    0x606060, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// From the bottom up, each padded to a multiple of four bytes.
std::string PixelRows(const graphics::Image& image, int bitsPerPixel)
{
    std::string rows;
    for (int y = image.Height - 1; y >= 0; --y) {
        // A width of 10 at 4 bits makes 40 bits, rounded up to 8 bytes. The zeros matter, because
        // the pixels are merged in with a bitwise or.
        std::string row((image.Width * bitsPerPixel + 31) / 32 * 4, '\0');
        for (int x = 0; x < image.Width; ++x) {
            const int bit = x * bitsPerPixel;
            // At 4 bits, pixel 2 fills the high half of byte 1 and pixel 3 the low half; at 8 bits
            // the shift is 0.
            row[bit / 8] |= static_cast<char>(image.At(x, y) << (8 - bitsPerPixel - bit % 8));
        }
        rows += row;
    }
    return rows;
}

std::string EncodeBmp(const graphics::Image& image, int maxColor)
{
    const int bitsPerPixel = maxColor == graphics::White ? 4 : 8;
    const int paletteEntries = 1 << bitsPerPixel;
    // 118 with 16 palette entries, 1078 with 256.
    const int dataOffset = FileHeaderBytes + InfoHeaderBytes + 4 * paletteEntries;
    const std::string rows = PixelRows(image, bitsPerPixel);
    const int imageBytes = static_cast<int>(rows.size());

    dos::MemoryStream file;
    file.WriteText("BM");
    file.WriteLong(dataOffset + imageBytes);
    file.WriteLong(0);
    file.WriteLong(dataOffset);
    file.WriteLong(InfoHeaderBytes);
    file.WriteLong(image.Width);
    file.WriteLong(image.Height);
    file.WriteWord(1); // planes
    file.WriteWord(static_cast<std::uint16_t>(bitsPerPixel));
    file.WriteLong(0); // no compression
    file.WriteLong(imageBytes);
    file.WriteLong(0); // no resolution across,
    file.WriteLong(0); // none down,
    file.WriteLong(0); // and the palette is a full one
    file.WriteLong(maxColor);
    // With 256 entries the 16 colours repeat, so entry 17 looks like entry 1.
    for (int entry = 0; entry < paletteEntries; ++entry)
        file.WriteLong(DumpPalette[entry % std::size(DumpPalette)]);
    file.WriteText(rows);
    return file.Bytes();
}

} // namespace

void SaveScreenAsBmp(const std::string& fileName)
{
    const int maxColor = Screen().GetMaxColor();
    // Modes with fewer colours get neither a file nor a message.
    if (maxColor < graphics::White)
        return;
    // Has to stand before the call of Frame, or the mouse pointer could end up in the picture.
    const HiddenMouse hidden;
    const dos::Error error = dos::ReplaceFile(fileName, EncodeBmp(Screen().Frame(), maxColor));
    if (error != dos::Error::None)
        dos::RunError(error);
}

} // namespace somniva
