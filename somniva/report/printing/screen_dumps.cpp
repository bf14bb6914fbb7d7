/*
 * Turns a screen image into a complete printer job, held as a string of bytes. The public
 * functions pick a resolution from the size of the screen, turn the image where needed and hand it
 * to one of two encoders: single rows of dots for PCL, or bands eight pixels high for Epson. Both
 * get their bytes from PackDots, which walks across the page for one and down it for the other.
 */
#include "somniva/report/printing/screen_dumps.h"

#include "platform/dos/text_file.h"
#include "somniva/report/printing/printer_codes.h"
#include "somniva/report/printing/printer_settings.h"

#include <algorithm>

namespace somniva {
namespace {

using graphics::Image;

// Reads the columns from left to right, each from the bottom up, and appends them as rows. A 640
// by 480 screen becomes 480 by 640, and its top left pixel ends the first row.
Image Turned(const Image& screen)
{
    Image turned{.Width = screen.Height, .Height = screen.Width};
    for (int x = 0; x < screen.Width; ++x) {
        for (int y = screen.Height - 1; y >= 0; --y)
            turned.Pixels.push_back(static_cast<std::uint8_t>(screen.At(x, y)));
    }
    return turned;
}

// Eight pixels from `first` on, the first in the highest bit. Beyond the edges lies background.
char PackDots(const Image& page, graphics::Point first, graphics::Point step,
              const TDumpOptions& options)
{
    int dots = 0;
    for (int i = 0; i < 8; ++i) {
        const int x = first.X + i * step.X, y = first.Y + i * step.Y;
        // The bounds are tested before At is called, so a last byte or band may stick out over the
        // edge. With Invert, the dots out there print black.
        const bool black = x < page.Width && y < page.Height && page.At(x, y) != options.BackColor;
        dots = dots << 1 | (black != options.Invert);
    }
    return static_cast<char>(dots);
}

std::string PclRaster(const Image& page, int dotsPerInch, const TDumpOptions& options)
{
    const std::string endRaster = Esc + "*rB";
    // The announced byte count must match what the loop below sends. Both round up: 640 pixels
    // give 80 bytes, 641 give 81.
    const std::string startRow = Esc + "*b" + IntToStr((page.Width + 7) / 8) + 'W';
    std::string job = endRaster + PclCopies(std::clamp(options.Copies, 1, MaxCopies)) + Esc + "*t" +
                      IntToStr(dotsPerInch) + 'R' + Esc + "*rA";
    for (int y = 0; y < page.Height; ++y) {
        job += startRow;
        for (int x = 0; x < page.Width; x += 8)
            job += PackDots(page, {x, y}, {1, 0}, options);
    }
    return job + endRaster + PclJobEnd();
}

// `density` is K, L or Z, for 60, 120 or 240 dots to the inch.
std::string EpsonBands(const Image& page, char density, const TDumpOptions& options)
{
    constexpr char BandSpacing = 24; // 216ths of an inch: exactly the eight pins
    // The number of columns goes out low byte first: a width of 640 becomes 128 and 2.
    const std::string startBand =
        Esc + density + static_cast<char>(page.Width % 256) + static_cast<char>(page.Width / 256);
    std::string copy = Esc + '3' + BandSpacing;
    for (int y = 0; y < page.Height; y += 8) {
        copy += startBand;
        for (int x = 0; x < page.Width; ++x)
            copy += PackDots(page, {x, y}, {0, 1}, options);
        copy += dos::LineEnd;
    }
    copy += Esc + '@';

    std::string job;
    // The copies are repeated in the data, so a count of 0 gives an empty job, where PclRaster
    // raises it to 1.
    for (int i = 0; i < options.Copies; ++i)
        job += copy;
    return job;
}

std::string InPclEmulation(const std::string& pcl)
{
    return "!R! SEM 6; EXIT;" + pcl + "!R! SEM 5; EXIT;";
}

} // namespace

std::string DumpScreenPcl(const Image& screen, const TDumpOptions& options)
{
    // A finer resolution makes up for a wider screen: 640 pixels at 100 dots to the inch take 6.4
    // inches, 1024 at 150 about 6.8.
    const int maxX = screen.Width - 1;
    return PclRaster(screen, maxX <= 640 ? 100 : maxX <= 1024 ? 150 : 300, options);
}

std::string DumpScreenPclRotated(const Image& screen, const TDumpOptions& options)
{
    const int maxX = screen.Width - 1;
    return PclRaster(Turned(screen), maxX <= 640 ? 75 : maxX <= 1024 ? 100 : 150, options);
}

std::string DumpScreenPrescribe(const Image& screen, const TDumpOptions& options)
{
    return InPclEmulation(DumpScreenPcl(screen, options));
}

std::string DumpScreenPrescribeRotated(const Image& screen, const TDumpOptions& options)
{
    return InPclEmulation(DumpScreenPclRotated(screen, options));
}

std::string DumpScreenEpson(const Image& screen, const TDumpOptions& options)
{
    const int maxX = screen.Width - 1;
    return EpsonBands(screen, maxX <= 450 ? 'K' : maxX <= 1024 ? 'L' : 'Z', options);
}

std::string DumpScreenEpsonRotated(const Image& screen, const TDumpOptions& options)
{
    // After the turn the height runs across the paper, so it decides the density: 480 lines at 120
    // dots to the inch take 4 inches.
    const int maxY = screen.Height - 1;
    return EpsonBands(Turned(screen), maxY <= 320 ? 'K' : maxY <= 480 ? 'L' : 'Z', options);
}

} // namespace somniva
