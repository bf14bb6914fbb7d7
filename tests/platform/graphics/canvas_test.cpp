/*
 * Draws on small canvases held in memory and compares them pixel by pixel, mostly as text with one
 * character a pixel. Where no picture is written out, two ways of drawing the same thing are
 * compared instead, over random but repeatable input. Viewports shift and clip the coordinates,
 * and the canvas collects the area changed until TakeChanges hands it over and starts afresh. The
 * last test leaves single canvases and starts the graphics drivers.
 */
#include "platform/graphics/guards.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>

namespace graphics {
namespace {

// A dot stands for colour 0, '#' for 15, and '|' closes a row. Colours above 15 would index past
// the end of the string's characters.
std::string Art(const Canvas& canvas)
{
    std::string art;
    for (int y = 0; y <= canvas.GetMaxY(); ++y) {
        for (int x = 0; x <= canvas.GetMaxX(); ++x)
            art += ".123456789ABCDE#"[canvas.Frame().At(x, y)];
        art += '|';
    }
    return art;
}

TEST(Canvas, DrawsLinesInEachStyle)
{
    const struct {
        Rect Ends;
        LineStyle Style;
        graphics::Thickness Thickness;
        const char* Expected;
    } cases[] = {
        {{0, 0, 9, 2}, LineStyle::Solid, Thickness::Normal, "###.......|...####...|.......###|"},
        {{1, 2, 2, 0}, LineStyle::Solid, Thickness::Normal, "..#.......|.#........|.#........|"},
        {{4, 1, 4, 1}, LineStyle::Solid, Thickness::Normal, "..........|....#.....|..........|"},
        {{0, 1, 9, 1}, LineStyle::Dotted, Thickness::Normal, "..........|##..##..##|..........|"},
        {{0, 1, 9, 1}, LineStyle::Dashed, Thickness::Normal, "..........|#####...##|..........|"},
        {{2, 1, 5, 1}, LineStyle::Solid, Thickness::Thick, "..####....|..####....|..####....|"},
        {{5, 0, 5, 1}, LineStyle::Solid, Thickness::Thick, "....###...|....###...|..........|"},
    };
    for (const auto& c : cases) {
        Canvas canvas(10, 3);
        canvas.SetLineStyle(c.Style, c.Thickness);
        canvas.Line(c.Ends.X1, c.Ends.Y1, c.Ends.X2, c.Ends.Y2);
        EXPECT_EQ(Art(canvas), c.Expected);
    }
}

TEST(Canvas, AClippedLineKeepsItsPixelsAndXorFromTheOtherEndRemovesIt)
{
    std::mt19937 random(1);
    // Multiples of 3 from 0 to 87 make level, upright and single-point lines turn up often, as
    // well as ends on both sides of the viewport.
    const auto coordinate = [&] { return static_cast<int>(random() % 30) * 3; };
    for (int i = 0; i < 2000; ++i) {
        const Rect ends{coordinate(), coordinate(), coordinate(), coordinate()};
        Canvas whole(90, 90), clipped(90, 90);
        clipped.SetViewport({30, 20, 59, 49});
        // Drops whatever area is recorded so far, so the later call reports the line alone.
        clipped.TakeChanges();
        for (Canvas* canvas : {&whole, &clipped}) {
            canvas->SetWriteMode(WriteMode::Xor);
            canvas->SetLineStyle(i % 2 ? LineStyle::Dashed : LineStyle::Solid,
                                 i % 3 ? Thickness::Normal : Thickness::Thick);
        }
        whole.Line(ends.X1, ends.Y1, ends.X2, ends.Y2);
        // Coordinates count from the viewport's corner at (30,20), so the ends are shifted to hit
        // the same pixels as on the whole canvas.
        const Rect inside = ends.Moved(-30, -20);
        clipped.Line(inside.X1, inside.Y1, inside.X2, inside.Y2);

        Canvas expected(90, 90);
        // What clipping should leave is a cut from the unclipped line. Clipping by computing new
        // end points would shift the slope's rounding and fail here.
        expected.PutImage(30, 20, whole.GetImage(30, 20, 59, 49));
        ASSERT_TRUE(clipped.Frame() == expected.Frame()) << i;

        const Rect changes = clipped.TakeChanges();
        // Any pixel set must lie in the reported area, or a display that repaints only that area
        // would miss it.
        for (int p = 0; p < 90 * 90; ++p)
            ASSERT_TRUE(!clipped.Frame().Pixels[p] || changes.Contains({p % 90, p / 90})) << i;

        // Xor erases only if the reversed line hits exactly the same pixels, dashes included.
        clipped.Line(inside.X2, inside.Y2, inside.X1, inside.Y1);
        ASSERT_TRUE(clipped.Frame() == Canvas(90, 90).Frame()) << i;
    }
}

TEST(Canvas, APolylineHasThePixelsOfItsLines)
{
    std::mt19937 random(3);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    for (int round = 0; round < 200; ++round) {
        Canvas atOnce(40, 30);
        atOnce.SetViewport({3, 2, 35, 27});
        // In Xor mode a joint drawn by two lines cancels itself, so the polyline has to draw
        // shared points as often as separate lines do.
        atOnce.SetWriteMode(round % 10 == 0 ? WriteMode::Xor : WriteMode::Copy);
        atOnce.MoveTo(-2, between(-5, 30));
        Canvas lineByLine = atOnce;

        std::vector<Point> points;
        // The steps of -1 to 2 go back, stay in a column, move on or skip one, and the points
        // begin left of the viewport.
        for (int x = -2; x < 36; x += between(-1, 2)) {
            points.push_back({x, between(-5, 30)});
            lineByLine.LineTo(x, points.back().Y);
        }
        atOnce.PolylineTo(points);
        ASSERT_EQ(Art(atOnce), Art(lineByLine));
        ASSERT_EQ(atOnce.Position(), lineByLine.Position());
    }
}

TEST(Canvas, XorRectanglesKeepTheirCornersAndBarsIgnoreTheWriteMode)
{
    Canvas canvas(6, 3);
    canvas.SetWriteMode(WriteMode::Xor);
    canvas.SetFillColor(Blue);
    // The second bar covers the same area with its corners swapped. Under Xor it would wipe out
    // the first; blue remains because bars overwrite.
    canvas.Bar(5, 2, 2, 0);
    canvas.Bar(2, 0, 5, 2);
    canvas.Rectangle(3, 2, 0, 0);
    // Both sides share column 5, yet it must be inverted once: 1 xor 15 gives E. The corners of
    // the rectangle before it follow the same rule, since a second inversion would bring back the
    // 1.
    canvas.Rectangle(5, 0, 5, 2);
    EXPECT_EQ(Art(canvas), "##EE1E|#.1E1E|##EE1E|");
}

TEST(Canvas, NothingFarOutsideDoesHarm)
{
    // The second canvas has no pixels at all.
    for (Canvas canvas : {Canvas(4, 2), Canvas()}) {
        canvas.SetViewport({-5, -5, 900, 900});
        // Even 0 - INT_MIN overflows an int, so distances can't simply be taken in that type. The
        // ~far below gives the opposite extreme without negating, which would itself overflow.
        for (const int far : {INT_MIN, -32767, 32767, INT_MAX}) {
            canvas.Line(far, far, 0, 0);
            canvas.Line(5, far, 6, ~far);
            canvas.Bar(far, 0, 0, far);
            canvas.Rectangle(far, far, ~far, ~far);
            canvas.OutTextXY(far, 5, "text");
            canvas.PutImage(far, 5, {2, 1, {1, 2}});
            EXPECT_EQ(canvas.GetPixel(far, 5), 0);
        }
    }
}

TEST(Canvas, ImagesMayHangOverTheEdge)
{
    Canvas canvas(3, 2);
    // Only the image's third value falls inside, at (2,0); of the next image it is the second, at
    // (0,1).
    canvas.PutImage(2, -1, {2, 2, {1, 2, 3, 4}});
    canvas.PutImage(-1, 1, {2, 2, {5, 6, 7, 8}});
    EXPECT_EQ(Art(canvas), "..3|6..|");
    // Reading past the edge gives 0 for the missing pixels.
    EXPECT_EQ(canvas.GetImage(2, -1, 3, 0), (Image{2, 2, {0, 0, 3, 0}}));
}

TEST(Canvas, GuardsBringTheStateBack)
{
    Canvas canvas(20, 20);
    canvas.SetViewport({1, 2, 10, 10});
    canvas.MoveTo(3, 4);
    {
        const ScopedSettings settings(canvas);
        // Guards are undone in reverse order at the closing brace, the viewport before the
        // settings. The drawing position has to come back as well.
        const ScopedViewport whole(canvas.FullViewport(), canvas);
        canvas.SetTextStyle(Font::Small, 7);
        canvas.SetWriteMode(WriteMode::Xor);
    }
    EXPECT_EQ(canvas.Settings(), DrawSettings{});
    EXPECT_EQ(canvas.GetViewport(), (Viewport{1, 2, 10, 10}));
    EXPECT_EQ(canvas.Position(), (Point{3, 4}));
}

TEST(Fonts, EveryCharacterLooksDifferentAndStaysInItsColumns)
{
    std::string characters = "\x81\x82\x84\x8B\x8E\xE6\xF1\xF8\xFB";
    for (char character = ' '; character <= '~'; ++character)
        characters += character;
    for (const TextStyle style : {TextStyle{Font::Default, 1},
                                  {Font::Default, 2},
                                  {Font::Small, 4},
                                  {Font::Small, 5},
                                  {Font::Small, 6},
                                  {Font::Small, 7}}) {
        std::set<std::string> seen;
        // A character without a glyph must still be visible and unlike the others, the blank
        // included.
        for (const char character : characters + '\x01') { // which neither font has
            Canvas canvas(30, 30);
            canvas.SetTextStyle(style.Font, style.Size);
            canvas.TakeChanges();
            canvas.OutTextXY(0, 0, {&character, 1});
            // The column width is that of "X" for any character, so a wider glyph would run into
            // its neighbour.
            EXPECT_LT(canvas.TakeChanges().X2, canvas.TextWidth("X")) << character;
            EXPECT_TRUE(seen.insert(Art(canvas)).second) << character << style.Size;
        }
    }
}

TEST(Drivers, StartOnlyWhenRegisteredAndInAModeThatTheyHave)
{
    ResetDrivers();
    // The name isn't known until it is installed, so registering it first is refused. User drivers
    // get numbers from 11 on in the order of installing.
    EXPECT_EQ(RegisterDriver("SVGA256"), grInvalidDriver);
    EXPECT_EQ(InstallUserDriver("VESA16"), 11);
    EXPECT_EQ(InstallUserDriver("SVGA256"), 12);
    RegisterDriver("SVGA256");
    RegisterDriver("EGAVGA");
    const struct {
        int Driver, Mode, Result, MaxX, MaxColor;
    } cases[] = {
        {Detect, 9, grOk, 639, 15},    {12, 6, grOk, 1279, 255}, {12, 7, grInvalidMode},
        {Vga, -1, grInvalidMode},      {11, 0, grFileNotFound},  {13, 0, grFileNotFound},
        {HercMono, 0, grFileNotFound},
    };
    // InitGraph writes to its arguments, leaving the error code in the driver number, so the loop
    // works on a copy.
    for (auto c : cases) {
        InitGraph(c.Driver, c.Mode);
        EXPECT_EQ(GraphResult(), c.Result);
        if (c.Result != grOk) {
            EXPECT_EQ(c.Driver, c.Result);
            continue;
        }
        EXPECT_EQ(GetMaxX(), c.MaxX);
        EXPECT_EQ(Screen().GetMaxColor(), c.MaxColor);
    }
}

} // namespace
} // namespace graphics
