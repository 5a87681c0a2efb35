/*
 * Tests resizing through properties that hold whatever the exact filter weights are, instead of
 * comparing with stored pictures. Uniform images must keep their colour, channels must stay apart,
 * hidden colour must stay hidden, and bad arguments must give an empty bitmap. The sources are
 * solid bitmaps from the test helpers, some of them painted over by hand through `rgba`, four
 * bytes a pixel in rows without padding.
 */
#include <gtest/gtest.h>

#include "ImageIO/ImageCodec.h"
#include "TestImages.h"

TEST(Resize, keepsAUniformColourExactlyAtAnySize) {
    const platform::Bitmap source = testimages::solid(50, 40, 200, 30, 77, 255);
    // Covers shrinking, collapsing to one pixel in either or both directions, enlarging, and the
    // unchanged size.
    const struct {
        int width, height;
    } sizes[] = {{25, 20}, {7, 3}, {1, 1}, {1, 40}, {50, 1}, {123, 97}, {50, 40}};
    for (const auto& [width, height] : sizes) {
        const platform::Bitmap resized = platform::ImageCodec::resize(source, width, height);
        ASSERT_EQ(resized.width, width);
        ASSERT_EQ(resized.height, height);
        ASSERT_EQ(resized.byteCount(), std::size_t(width * height * 4));
        EXPECT_EQ(testimages::pixel(resized, width / 2, height / 2), (std::vector<int>{200, 30, 77, 255}))
            << width << "x" << height;
        // The corner is checked as well as the middle because a filter reaches past the source
        // there; weights that no longer added up to one would shift the colour.
        EXPECT_EQ(testimages::pixel(resized, width - 1, height - 1), (std::vector<int>{200, 30, 77, 255}))
            << width << "x" << height;
    }
    // With a single source pixel, every output pixel has just that one to draw on, so the whole
    // buffer can be compared.
    EXPECT_EQ(platform::ImageCodec::resize(testimages::solid(1, 1, 5, 6, 7), 9, 4).rgba,
              testimages::solid(9, 4, 5, 6, 7).rgba);
}

TEST(Resize, filtersColourChannelsWithoutBleedingBetweenThem) {
    // Columns of pure red and pure blue: halving the width must not bring in any green.
    platform::Bitmap stripes = testimages::solid(64, 8, 0, 0, 0);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = &stripes.rgba[std::size_t(y * 64 + x) * 4];
            // Stripes are eight columns wide: x / 8 is even for columns 0 to 7, which set byte 0
            // (red), and odd for 8 to 15, which set byte 2 (blue).
            p[x / 8 % 2 == 0 ? 0 : 2] = 255;
        }
    }
    const platform::Bitmap resized = platform::ImageCodec::resize(stripes, 32, 4);
    ASSERT_FALSE(resized.empty());
    // Starting at 1 and stepping by 4 visits the green byte of each pixel; a difference of 1 is
    // allowed for rounding.
    for (std::size_t i = 1; i < resized.rgba.size(); i += 4) EXPECT_LE(resized.rgba[i], 1) << i;
    // Output column 1 stands for source columns 2 and 3, well inside the first red stripe, so
    // hardly any blue may reach it.
    const auto red = testimages::pixel(resized, 1, 2);
    EXPECT_GE(red[0], 250);
    EXPECT_LE(red[2], 5);
}

TEST(Resize, doesNotLetTheColourOfTransparentPixelsBleedIntoVisibleOnes) {
    platform::Bitmap half = testimages::solid(32, 8, 255, 0, 0, 255);
    for (int y = 0; y < 8; ++y) {
        for (int x = 16; x < 32; ++x) {
            std::uint8_t* p = &half.rgba[std::size_t(y * 32 + x) * 4];
            // The right half becomes green with alpha 0: invisible, yet averaged in if colours are
            // filtered without regard to alpha.
            p[0] = 0;
            p[1] = 255;
            p[3] = 0;
        }
    }
    const platform::Bitmap resized = platform::ImageCodec::resize(half, 8, 2);
    ASSERT_FALSE(resized.empty());
    for (int x = 0; x < 8; ++x) {
        const auto p = testimages::pixel(resized, x, 1);
        // At an alpha of 8 or less the colour is barely visible and 8-bit rounding can distort it,
        // so only clearer pixels are held to the limit.
        if (p[3] > 8) {
            EXPECT_LE(p[1], 2) << "x " << x << " alpha " << p[3];
        }
    }
    // Each output column stands for four source columns and the edge lies at output column 4, so
    // columns 0 and 7 are far enough from it to stay fully opaque and fully transparent.
    EXPECT_EQ(testimages::pixel(resized, 0, 0)[3], 255);
    EXPECT_EQ(testimages::pixel(resized, 7, 0)[3], 0);
}

TEST(Resize, givesAnEmptyBitmapForImpossibleSizesOrInconsistentInput) {
    const platform::Bitmap source = testimages::solid(4, 4, 1, 2, 3);
    EXPECT_TRUE(platform::ImageCodec::resize(source, 0, 4).empty());
    EXPECT_TRUE(platform::ImageCodec::resize(source, 4, -1).empty());
    EXPECT_TRUE(platform::ImageCodec::resize(source, 100'000, 100'000).empty());
    // A 4 by 4 bitmap needs 64 bytes; this one has 5, so reading it by its stated size would run
    // past the buffer.
    EXPECT_TRUE(platform::ImageCodec::resize(platform::Bitmap{4, 4, std::vector<std::uint8_t>(5)}, 2, 2).empty());
    EXPECT_TRUE(platform::ImageCodec::resize(platform::Bitmap{}, 2, 2).empty());
}
