/*
 * Checks how a picture is scaled into a window, both the painting of pixels and the placing of the
 * window on the screen. Partial repaints must match a full one at growing, shrinking and uneven
 * scales.
 */
#include "platform/host/sdl/scaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace host {
namespace {

TEST(Scaling, EveryPixelShowsAndPaintingItAloneGivesTheSameAsPaintingAll)
{
    constexpr Size size{20, 15};
    const std::array<std::uint32_t, 256> palette{0, 0xFFFFFF};
    // The sizes include one wider but not as wide as it is tall, and two with fewer pixels than
    // the picture.
    for (const Size window : {size, {47, 31}, {21, 90}, {13, 13}, {7, 4}}) {
        const Scaling scaling(size, window);
        for (int at = 0; at < size.Width * size.Height; ++at) {
            std::vector<std::uint8_t> pixels(size.Width * size.Height);
            pixels[at] = 1;
            const Picture picture{size, pixels, palette};
            const int x = at % size.Width, y = at / size.Width;
            std::vector<std::uint32_t> all(window.Width * window.Height), alone = all;
            scaling.Paint(picture, {0, 0, size.Width, size.Height}, all.data(), window.Width);
            scaling.Paint(picture, {x, y, 1, 1}, alone.data(), window.Width);
            // One lit pixel on a background of colour 0 matches the blank buffer, so the two agree
            // only if the partial repaint reaches everything that the pixel affects.
            ASSERT_EQ(alone, all) << window.Width << ": " << x << ',' << y;
            ASSERT_NE(std::ranges::max(all), 0u) << window.Width << ": " << x << ',' << y;
            // In a narrower window several columns share a pixel, so the way back can't be exact.
            if (window.Width >= size.Width) {
                ASSERT_EQ(scaling.X.ToPicture(scaling.X.ToWindow(x)), x);
            }
        }
    }
}

TEST(Scaling, AWindowStaysWithinTheRoomThatFrameAndPanelsLeave)
{
    // Centred: 1 + (1364 - 800) / 2 = 283 and 20 + (743 - 600) / 2 = 91.
    EXPECT_EQ(PlaceIn({1, 20, 1364, 743}, {800, 600}), (Area{283, 91, 800, 600}));
    // 768 rows don't fit in 743, so the width shrinks in proportion: 1024 * 743 / 768 gives 990.
    EXPECT_EQ(PlaceIn({1, 20, 1364, 743}, {1024, 768}), (Area{188, 20, 990, 743}));
}

} // namespace
} // namespace host
