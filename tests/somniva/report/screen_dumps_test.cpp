#include "somniva/report/printing/screen_dumps.h"

#include <random>

#include <gmock/gmock.h>

namespace somniva {
namespace {

using graphics::Image;
using Dots = std::vector<std::vector<bool>>; // the paper, row by row

bool Take(std::string_view& job, std::string_view expected)
{
    if (!job.starts_with(expected))
        return false;
    job.remove_prefix(expected.size());
    return true;
}

// A printer that knows the commands of a PCL dump, and no others.
Dots PrintPcl(std::string_view job, int dotsPerInch, int rowBytes)
{
    Dots paper;
    EXPECT_TRUE(Take(job, "\033*rB\033&l2X\033*t" + std::to_string(dotsPerInch) + "R\033*rA"));
    while (Take(job, "\033*b" + std::to_string(rowBytes) + "W")) {
        auto& row = paper.emplace_back();
        for (int x = 0; x < rowBytes * 8; ++x)
            row.push_back(job.at(x / 8) & 0x80 >> x % 8);
        job.remove_prefix(rowBytes);
    }
    EXPECT_EQ(job.substr(0, 40), "\033*rB\033E\033&l1X");
    return paper;
}

// Takes one copy off the job.
Dots PrintEpson(std::string_view& job, char density)
{
    Dots paper;
    EXPECT_TRUE(Take(job, "\0333\030"));
    while (Take(job, std::string{'\033', density})) {
        const int columns = std::uint8_t(job.at(0)) + 256 * std::uint8_t(job.at(1));
        for (int pin = 0; pin < 8; ++pin) {
            auto& row = paper.emplace_back();
            for (int x = 0; x < columns; ++x)
                row.push_back(job.at(2 + x) & 0x80 >> pin);
        }
        job.remove_prefix(2 + columns);
        EXPECT_TRUE(Take(job, "\r\n"));
    }
    EXPECT_TRUE(Take(job, "\033@"));
    return paper;
}

Image Noise(int width, int height)
{
    Image screen{width, height};
    std::mt19937 random;
    for (int i = 0; i < width * height; ++i)
        screen.Pixels.push_back(random() % 3);
    return screen;
}

// The paper may be larger than the picture, and is blank there.
bool Shows(const Dots& paper, const Image& screen, bool turned, const TDumpOptions& options)
{
    int pixels = 0;
    for (int row = 0; row < std::ssize(paper); ++row) {
        for (int column = 0; column < std::ssize(paper[row]); ++column) {
            const int x = turned ? row : column, y = turned ? screen.Height - 1 - column : row;
            const bool onScreen = x < screen.Width && y >= 0 && y < screen.Height;
            const bool black = onScreen && screen.At(x, y) != options.BackColor;
            pixels += onScreen;
            if (paper[row][column] != (black != options.Invert))
                return false;
        }
    }
    return pixels == screen.Width * screen.Height;
}

TEST(ScreenDumps, EachPrintsTheScreenBack)
{
    const struct {
        int width, height;
        int uprightDpi, turnedDpi, turnedRowBytes;
        char uprightDensity, turnedDensity;
        TDumpOptions options = {.Copies = 2};
    } cases[] = {
        {320, 200, 100, 75, 25, 'K', 'K'},
        {640, 480, 100, 75, 60, 'L', 'L'},
        {720, 348, 150, 100, 44, 'L', 'L', {.BackColor = 1, .Invert = true, .Copies = 2}},
        {1024, 768, 150, 100, 96, 'L', 'Z'},
        {1280, 1024, 300, 150, 128, 'Z', 'Z'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const Image screen = Noise(c.width, c.height);
        const std::string pcl = DumpScreenPcl(screen, c.options);
        const std::string pclTurned = DumpScreenPclRotated(screen, c.options);
        EXPECT_TRUE(Shows(PrintPcl(pcl, c.uprightDpi, c.width / 8), screen, false, c.options));
        EXPECT_TRUE(
            Shows(PrintPcl(pclTurned, c.turnedDpi, c.turnedRowBytes), screen, true, c.options));

        const std::string before = "!R! SEM 6; EXIT;", after = "!R! SEM 5; EXIT;";
        EXPECT_TRUE(DumpScreenPrescribe(screen, c.options) == before + pcl + after);
        EXPECT_TRUE(DumpScreenPrescribeRotated(screen, c.options) == before + pclTurned + after);

        const std::string jobs =
            DumpScreenEpson(screen, c.options) + DumpScreenEpsonRotated(screen, c.options);
        std::string_view rest = jobs;
        for (const bool turned : {false, false, true, true})
            EXPECT_TRUE(Shows(PrintEpson(rest, turned ? c.turnedDensity : c.uprightDensity), screen,
                              turned, c.options));
        EXPECT_TRUE(rest.empty());
    }
}

} // namespace
} // namespace somniva
