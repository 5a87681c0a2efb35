/*
 * Tests WebP decoding on files that the helpers make in memory with libwebp. Lossless files must
 * come back byte for byte, lossy ones only close to the original. The last test calls the WebP
 * decoder directly, because it passes the target size to it.
 */
#include <gtest/gtest.h>


#include "ImageIO/ImageCodec.h"
#include "ImageIO/WebPCodec.h"
#include "TestImages.h"

TEST(WebP, losslessRoundTripsExactlyWithAlpha) {
    platform::Bitmap original = testimages::photo(33, 21);
    // Alpha runs from 43 (i = 3) to 239 (i = 199) and never reaches 0: libwebp's lossless encoder
    // may change the colour of fully transparent pixels, which would break the exact comparison.
    for (std::size_t i = 3; i < original.rgba.size(); i += 4) original.rgba[i] = std::uint8_t(40 + i % 200);
    const auto webp = testimages::encodeWebP(original, testimages::WebPKind::lossless);

    const auto info = platform::ImageCodec::inspect(webp);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format, platform::ImageFormat::webp);
    EXPECT_EQ(info->width, 33);
    EXPECT_EQ(info->height, 21);

    const auto decoded = platform::ImageCodec::decode(webp);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 33);
    EXPECT_EQ(decoded->height, 21);
    EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST(WebP, lossyRoundTripsClosely) {
    const platform::Bitmap original = testimages::photo(64, 48);
    const auto decoded = platform::ImageCodec::decode(testimages::encodeWebP(original, testimages::WebPKind::lossy));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->byteCount(), original.byteCount());
    // The mean covers all four channels, so the exact 255 of an opaque alpha would lower it.
    EXPECT_LT(testimages::meanDifference(*decoded, original), 5.0);
}

TEST(WebP, decodesScaledStraightToTheRequestedSize) {
    const platform::Bitmap original = testimages::solid(120, 80, 10, 200, 90);
    // A quarter of 120 by 80, so the aspect is kept; the solid colour must survive scaling
    // unchanged.
    const auto decoded =
        platform::detail::decodeWebP(testimages::encodeWebP(original, testimages::WebPKind::lossless), {{30, 20}});
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 30);
    EXPECT_EQ(decoded->height, 20);
    EXPECT_EQ(testimages::pixel(*decoded, 15, 10), (std::vector<int>{10, 200, 90, 255}));
}
