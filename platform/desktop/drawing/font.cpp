#include "platform/desktop/drawing/font.h"

#include <cmath>
#include <ranges>

namespace desktop {
namespace {

// x runs from 0 to 8 over the glyph's own width. y is 0 at the top of a capital, 2 at the top of a
// small letter, 8 on the base line and 9 at the foot of a descender.
constexpr int SmallTop = 2, Foot = 9;

struct Glyph {
    char Character;
    int Width; // in percent of a capital's height
    std::string_view Paths;
};

// clang-format off
constexpr Glyph Glyphs[] = {
    {' ', 18, ""},                                {'!', 0, "0005 08"},
    {'"', 22, "0002 8082"},                       {'#', 62, "3018 7058 1383 0676"},
    {'$', 52, "81(70)40(00)02(04)44(84)86(88)48(18)07 4049"},
    {'%', 80, "20(40)42(43)23(03)02(00)20 65(85)86(88)68(48)46(45)65 8008"},
    {'&', 66, "882321(20)40(60)61(62)34(05)06(08)38(78)84"},
    {'\'', 0, "0002"},                            {'(', 22, "80(02)05(08)89"},
    {')', 22, "00(82)85(88)09"},                  {'*', 38, "4044 0183 8103"},
    {'+', 55, "0585 4248"},                       {',', 9, "8809"},
    {'-', 28, "0585"},                            {'.', 0, "0708"},
    {'/', 32, "8008"},                            {'0', 52, "40(80)8385(88)48(08)0503(00)40"},
    {'1', 42, "026068"},                          {'2', 52, "02(00)40(80)82(83)550888"},
    {'3', 52, "01(10)40(80)82(84)34(84)86(88)48(18)07"},
    {'4', 58, "68600686"},                        {'5', 52, "701004(13)43(83)8586(88)48(18)07"},
    {'6', 52, "7050(00)0406(08)48(88)8685(83)43(03)05"},
    {'7', 52, "008038"},                          {'8', 52, "40(80)82(84)44(04)02(00)40 44(84)86(88)48(08)06(04)44"},
    {'9', 52, "1838(88)8482(80)40(00)0203(05)45(85)83"},
    {':', 0, "0203 0708"},                        {';', 9, "8283 8809"},
    {'<', 52, "820588"},                          {'=', 55, "0484 0686"},
    {'>', 52, "028508"},                          {'?', 46, "02(00)40(80)82(83)64(44)46 48"},
    {'@', 85, "6343(23)25(27)47(67)65 636677(87)84(80)40(00)05(09)4969"},
    {'A', 70, "084088 1676"},                     {'B', 56, "080040(80)82(84)4404 44(84)86(88)4808"},
    {'C', 64, "81(70)50(00)04(08)58(78)87"},      {'D', 64, "080030(80)84(88)3808"},
    {'E', 52, "80000888 0474"},                   {'F', 50, "800008 0474"},
    {'G', 68, "81(70)50(00)04(08)48(78)878454"},  {'H', 62, "0008 8088 0484"},
    {'I', 18, "0080 4048 0888"},                       {'J', 38, "8086(88)48(08)06"},
    {'K', 58, "0008 8005 3388"},                  {'L', 48, "000888"},
    {'M', 80, "0800488088"},                      {'N', 62, "08008880"},
    {'O', 74, "40(80)84(88)48(08)04(00)40"},      {'P', 54, "080040(80)8283(85)4505"},
    {'Q', 74, "40(80)84(88)48(08)04(00)40 5689"}, {'R', 56, "080040(80)82(84)4404 4488"},
    {'S', 54, "81(70)40(00)02(04)44(84)86(88)48(18)07"},
    {'T', 62, "0080 4048"},                       {'U', 62, "0005(08)48(88)8580"},
    {'V', 68, "004880"},                          {'W', 98, "0028406880"},
    {'X', 62, "0088 8008"},                       {'Y', 64, "004480 4448"},
    {'Z', 58, "00800888"},                        {'[', 20, "80000989"},
    {'\\', 32, "0088"},                           {']', 20, "00808909"},
    {'^', 48, "034083"},                          {'_', 58, "0989"},
    {'`', 16, "0081"},                            {'a', 46, "13(22)42(82)8488 8545(05)0607(08)38(88)86"},
    {'b', 50, "0008 05(02)42(82)85(88)48(08)05"}, {'c', 44, "83(72)52(02)05(08)58(78)87"},
    {'d', 50, "8088 85(82)42(02)05(08)48(88)85"}, {'e', 50, "0585(82)42(02)05(08)48(68)87"},
    {'f', 30, "8070(30)3238 0282"},               {'g', 50, "8288(89)4919 85(82)42(02)05(08)48(88)85"},
    {'h', 46, "0008 05(02)52(82)8488"},           {'i', 0, "0208 00"},
    {'j', 14, "8288(89)09 80"},                   {'k', 44, "0008 7206 3488"},
    {'l', 0, "0008"},                             {'m', 80, "0208 04(02)22(42)4448 44(42)62(82)8488"},
    {'n', 46, "0208 05(02)52(82)8488"},           {'o', 52, "42(82)85(88)48(08)05(02)42"},
    {'p', 50, "0209 05(02)42(82)85(88)48(08)05"}, {'q', 50, "8289 85(82)42(02)05(08)48(88)85"},
    {'r', 27, "0208 05(02)82"},                   {'s', 42, "83(72)42(02)03(04)45(85)87(88)48(18)07"},
    {'t', 30, "3036(38)7888 0282"},               {'u', 46, "8288 0206(08)38(88)85"},
    {'v', 50, "024882"},                          {'w', 76, "0228426882"},
    {'x', 46, "0288 8208"},                       {'y', 50, "0248 8248(39)19"},
    {'z', 42, "02820888"},                        {'{', 28, "80(40)4143(44)04(44)4548(49)89"},
    {'|', 0, "0009"},                             {'}', 28, "00(40)4143(44)84(44)4548(49)09"},
    {'~', 55, "05(04)24(34)45(56)66(86)85"},      {Bullet, 38, "45"},
};
// clang-format on

constexpr Glyph EmptyBox{0, 50, "0181880801"};

constexpr int UnitsInLine = 8;

const Glyph& GlyphOf(char character)
{
    const auto found = std::ranges::find(Glyphs, character, &Glyph::Character);
    return found == std::end(Glyphs) ? EmptyBox : *found;
}

int Percent(int pixels, int percent)
{
    return (pixels * percent + 50) / 100;
}

} // namespace

Font::Font(int height)
    : lineHeight(height), capHeight(Percent(height, 55)), smallHeight(Percent(capHeight, 73)),
      baseLine(Percent(height, 73)), spacing(Percent(height, 15))
{
}

Font Font::ForScreen(int height)
{
    // The sizes at which whole pixels suit the letters' proportions.
    constexpr struct {
        int ScreenHeight, LineHeight;
    } Sizes[] = {{2000, 40}, {1400, 26}, {0, 20}};
    const auto fits = [height](const auto& size) { return height >= size.ScreenHeight; };
    return Font(std::ranges::find_if(Sizes, fits)->LineHeight);
}

int Font::Pixels(int units) const
{
    return units * lineHeight / UnitsInLine;
}

int Font::Units(int pixels) const
{
    return (pixels * UnitsInLine + lineHeight - 1) / lineHeight;
}

int Font::Hairline() const
{
    return std::max(1, lineHeight / 20);
}

int Font::InkWidth(char character) const
{
    return Percent(capHeight, GlyphOf(character).Width);
}

int Font::Advance(char character) const
{
    return InkWidth(character) + spacing;
}

int Font::Width(std::string_view text) const
{
    int width = 0;
    for (const char character : text)
        width += Advance(character);
    return width;
}

std::size_t Font::FirstLineLength(std::string_view paragraph, int width) const
{
    std::size_t length = 0;
    while (length < paragraph.size() && (width -= Advance(paragraph[length])) >= 0)
        ++length;
    if (length == paragraph.size())
        return length;
    return std::max<std::size_t>(std::min(paragraph.rfind(' ', length), length), 1);
}

std::vector<std::string_view> Font::Wrap(std::string_view text, int width) const
{
    std::vector<std::string_view> lines;
    for (const auto paragraph : std::views::split(text, '\n')) {
        std::string_view rest(paragraph.begin(), paragraph.end());
        do {
            const std::size_t length = FirstLineLength(rest, width);
            lines.push_back(rest.substr(0, length));
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
        } while (!rest.empty());
    }
    return lines;
}

Figure Font::FigureOf(char character, Point corner) const
{
    const double width = InkWidth(character);
    const auto rise = [this](int y) -> double {
        if (y == Foot)
            return smallHeight - capHeight;
        if (y < SmallTop)
            return std::lerp(capHeight, smallHeight, static_cast<double>(y) / SmallTop);
        return smallHeight * static_cast<double>(FigureGrid - y) / (FigureGrid - SmallTop);
    };
    const auto place = [&](int x, int y) {
        return Spot{corner.X + spacing / 2 + std::round(2 * width * x / FigureGrid) / 2,
                    corner.Y + baseLine - std::round(rise(y))};
    };
    return {GlyphOf(character).Paths, place, character == Bullet ? width + 2 : lineHeight / 15.0};
}

} // namespace desktop
