/*
 * Turns a character into line segments for one of ten sizes. StrokesOf first looks for the
 * character among the accented letters and then appends either one shape or a base letter followed
 * by its accent. PathsOf supplies the shape as a text of digits, and AddPaths decodes it, scales
 * the grid points by the metrics of the size and joins them into strokes. The points count from
 * the cell's upper-left corner, so the caller adds the place on the canvas. Nothing is kept
 * between calls but constant tables.
 */
#include "platform/graphics/fonts/stroked_font.h"

#include "platform/graphics/fonts/accents.h"

#include <cmath>
#include <string_view>

namespace graphics {
namespace {

// In each entry stand advance, height, ink width and ink height, from size 1 on. At size 4 a
// capital is 4 by 6 pixels, so that one grid unit is exactly one pixel.
constexpr StrokedMetrics Sizes[MaxTextSize] = {
    {4, 5, 2, 4},   {5, 6, 3, 5},    {5, 7, 3, 6},     {6, 9, 4, 6},     {8, 12, 5, 8},
    {9, 15, 6, 10}, {11, 18, 8, 12}, {14, 22, 10, 15}, {17, 27, 12, 18}, {22, 36, 16, 24},
};

// A shape is a list of paths with blanks between them, and a path a run of points of two digits
// each: x from 0 to 4, then y from 0 (the top of a capital) over 2 (the top of a small letter) and
// 6 (the base line) to 8.
constexpr int GridWidth = 4;
// As capitals start at row 0, this is also their height in grid units, and AddPaths scales by it.
constexpr int BaseLine = 6;

// For example, 'A' is "0602204246 0444": one path through (0,6), (0,2), (2,0), (4,2) and (4,6),
// then the bar from (0,4) to (4,4). A path of a single point, as in ':', is a dot.
struct Shape {
    char Character;
    std::string_view Paths;
};

// clang-format off
constexpr Shape Shapes[] = {
    {' ', ""},                            {'!', "2024 26"},
    {'"', "1011 3031"},                   {'#', "1016 3036 0242 0444"},
    {'$', "4111021333443505 2026"},       {'%', "0010110100 4105 3545463635"},
    {'&', "461211203104051626 2644"},     {'\'', "2021"},
    {'(', "30212536"},                    {')', "10212516"},
    {'*', "2125 0244 0442"},              {'+', "2125 0343"},
    {',', "252617"},                      {'-', "0343"},
    {'.', "2526"},                        {'/', "4006"},
    {'0', "20414526050120"},              {'1', "112026 1636"},
    {'2', "01103041420646"},              {'3', "01103041423323 334445361605"},
    {'4', "36300444"},                    {'5', "400002324345361605"},
    {'6', "30200205163645443303"},        {'7', "0040412426"},
    {'8', "103041423313020110 1304051636454433"},
    {'9', "16264441301001021343"},        {':', "22 25"},
    {';', "22 252617"},                   {'<', "311335"},
    {'=', "0242 0444"},                   {'>', "113315"},
    {'?', "01103041422324 26"},           {'@', "422224444130100105 051636"},
    {'A', "0602204246 0444"},             {'B', "06003041423303 3344453606"},
    {'C', "4130100105163645"},            {'D', "00304145360600"},
    {'E', "40000646 0333"},               {'F', "400006 0333"},
    {'G', "41301001051636454323"},        {'H', "0006 4046 0343"},
    {'I', "1030 2026 1636"},              {'J', "204045361605"},
    {'K', "0006 401303 1346"},            {'L', "000646"},
    {'M', "0600234046"},                  {'N', "06004640"},
    {'O', "103041453616050110"},          {'P', "06003041423303"},
    {'Q', "103041442616050110 2446"},     {'R', "06003041423303 2346"},
    {'S', "413010010213334445361605"},    {'T', "0040 2026"},
    {'U', "000516364540"},                {'V', "0002264240"},
    {'W', "0006234640"},                  {'X', "00014546 40410506"},
    {'Y', "0001234140 2326"},             {'Z', "004041050646"},
    {'[', "30101636"},                    {'\\', "0046"},
    {']', "10303616"},                    {'^', "022042"},
    {'_', "0747"},                        {'`', "1021"},
    {'a', "1232434616051444"},            {'b', "00063645433202"},
    {'c', "421203051646"},                {'d', "40461605031242"},
    {'e', "044443321203051636"},          {'f', "40302126 1242"},
    {'g', "461605031242473818"},          {'h', "0006 02324346"},
    {'i', "122226 1636 20"},              {'j', "2232372818 30"},
    {'k', "0006 321404 1436"},            {'l', "102026 1636"},
    {'m', "0602324346 2226"},             {'n', "0602324346"},
    {'o', "123243453616050312"},          {'p', "08023243453606"},
    {'q', "48421203051646"},              {'r', "0206 04223243"},
    {'s', "4212031434453606"},            {'t', "10152636 0232"},
    {'u', "0205164642"},                  {'v', "022642"},
    {'w', "02051625364542 2325"},         {'x', "0246 4206"},
    {'y', "02051646 42473818"},           {'z', "02420646"},
    {'{', "30212213242536"},              {'|', "2027"},
    {'}', "10212233242516"},              {'~', "03123443"},
    {'\xE0', "4226160503122246"},         {'\xE1', "07011020313223 2334352616"},
    {'\xE6', "0208 05162635 323546"},     {'\xEA', "061614030110304143343646"},
    {'\xF1', "2024 0242 0646"},           {'\xF8', "1021120110"},
    {'\xFA', "23"},                       {'\xFB', "0313263040"},   
    {'\xFD', "1020311333"},               {'\xFF', ""},
};
// clang-format on

constexpr std::string_view EmptyBox = "0141460601";
// The shape of 'i' without its last path, the dot, whose place the accent takes.
constexpr std::string_view DotlessI = "122226 1636";
// In the order of Accent, placed for a small letter.
constexpr std::string_view AccentMarks[] = {"2130", "1021",     "112031", "10 30",
                                            "2021", "01103140", "262718"};

// A character that has no shape comes out as a box, so that it is seen to be there.
std::string_view PathsOf(char character)
{
    const auto shape = std::ranges::find(Shapes, character, &Shape::Character);
    return shape == std::end(Shapes) ? EmptyBox : shape->Paths;
}

// Rounds to the nearest pixel, halves away from zero: at size 1, where the ink is 2 wide, x = 1
// gives 0.5 and so 1. Units below the base line are negative and round the same way.
int Scaled(int units, int pixels, int unitsInAll)
{
    return static_cast<int>(std::lround(static_cast<double>(units) * pixels / unitsInAll));
}

// Appends to what is already there, so a letter and its accent can share one list. The raise is in
// grid units and lifts the whole shape.
void AddPaths(std::vector<GlyphStroke>& strokes, std::string_view paths, int size, int raise = 0)
{
    const StrokedMetrics& metrics = StrokedMetricsOf(size);
    // Starting with the pen up keeps an accent from being joined to the end of its letter.
    bool penDown = false;
    while (paths.size() >= 2) {
        // Heights are measured from the base line, so that it falls on the same pixel row in every
        // shape. At size 4, row 0 is 6 units above it and lands at 9 - 6 = 3; row 8 of a descender
        // is -2 and lands at 11.
        const int aboveBase = BaseLine - (paths[1] - '0') + raise;
        const Point point{Scaled(paths[0] - '0', metrics.InkWidth, GridWidth),
                          metrics.Height - Scaled(aboveBase, metrics.InkHeight, BaseLine)};
        // The first point of a path gives a stroke from the point to itself, which draws a dot.
        // Later points continue from the last stroke's end, so joints are drawn twice; that does
        // no harm with a pen that replaces pixels.
        strokes.push_back({penDown ? strokes.back().To : point, point});
        paths.remove_prefix(2);
        // A blank after the point ends the path. At the end of the text there is nothing to
        // remove, and the loop stops.
        penDown = !paths.starts_with(' ');
        if (!penDown)
            paths.remove_prefix(1);
    }
}

} // namespace

const StrokedMetrics& StrokedMetricsOf(int size)
{
    // Size 0 gives the smallest metrics here, not the natural size; SetTextStyle makes that
    // replacement beforehand. The reference is to a constant table and stays valid.
    return Sizes[std::clamp(size, 1, MaxTextSize) - 1];
}

std::vector<GlyphStroke> StrokesOf(char character, int size)
{
    std::vector<GlyphStroke> strokes;
    // Where char is signed, 0x82 arrives as -126 and would match no code without the cast.
    const auto letter = std::ranges::find(AccentedLetters, static_cast<std::uint8_t>(character),
                                          &AccentedLetter::Code);
    if (letter == std::end(AccentedLetters)) {
        AddPaths(strokes, PathsOf(character), size);
        return strokes;
    }
    // The marks are placed for small letters, whose tops are at row 2, so over a capital they go
    // up by two units. A cedilla hangs from the base line and stays where it is.
    const bool overCapital = letter->IsCapital() && letter->Accent != Accent::Cedilla;
    AddPaths(strokes, letter->Base == 'i' ? DotlessI : PathsOf(letter->Base), size);
    // For 0x82 at size 4, the acute "2130" runs from (2, 4) to (3, 3), just above the top of the
    // 'e' at row 5. Over a capital it is two pixels higher.
    AddPaths(strokes, AccentMarks[static_cast<int>(letter->Accent)], size, overCapital ? 2 : 0);
    return strokes;
}

} // namespace graphics
