/*
 * Pins down the arithmetic behind thumbnails, without decoding an image: the size a thumbnail
 * gets, the scale at which a JPEG is decoded for it, and the limit on image sizes. The first two
 * run through tables whose failure messages name the row by its image size and maximum.
 */
#include <gtest/gtest.h>

#include "ImageIO/ImageCodec.h"
#include "ImageIO/PixelSize.h"

using platform::detail::PixelSize;

namespace platform::detail {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `PixelSize`; without it a failed comparison would not print sizes as 360x270.
void PrintTo(const PixelSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }
}  // namespace platform::detail

TEST(ThumbnailSize, makesTheLongerSideTheMaximumAndKeepsTheAspect) {
    struct Case {
        PixelSize image;
        int maximum;
        std::optional<PixelSize> expected;
    };
    // The longer side becomes the maximum and the other follows: 3000 * 360 / 4000 is 270. A
    // maximum of zero or less gives no size at all.
    const Case cases[] = {
        {{4000, 3000}, 360, PixelSize{360, 270}},
        {{3000, 4000}, 360, PixelSize{270, 360}},
        {{1000, 1000}, 333, PixelSize{333, 333}},
        {{1001, 500}, 100, PixelSize{100, 50}},      // 49.95 rounds to 50
        {{10000, 10}, 100, PixelSize{100, 1}},       // never thinner than one pixel
        {{300, 200}, 360, PixelSize{300, 200}},      // no larger: its own size
        {{360, 100}, 360, PixelSize{360, 100}},
        {{300, 200}, 0, std::nullopt},
        {{300, 200}, -5, std::nullopt},
    };
    for (const auto& [image, maximum, expected] : cases) {
        EXPECT_EQ(platform::detail::thumbnailSize(image, maximum), expected)
            << image.width << "x" << image.height << " to " << maximum;
    }
}

TEST(JPEGScaleDenominator, isTheSmallestScaleThatStillCoversTheThumbnail) {
    struct Case {
        PixelSize image;
        int maximum;
        int expected;
    };
    // At 1/8 a side of 4000 becomes 500, which covers a maximum of 500 but not 501; that needs 1/4
    // (1000 pixels). Likewise 1001 needs 1/2 (2000 pixels), and 2001 the full size.
    const Case cases[] = {
        {{4000, 3000}, 360, 8},  // 500 x 375
        {{3000, 4000}, 360, 8},
        {{4000, 3000}, 500, 8},  // exactly covers
        {{4000, 3000}, 501, 4},
        {{4000, 3000}, 1000, 4},
        {{4000, 3000}, 1001, 2},
        {{4000, 3000}, 2001, 1},
        {{4001, 3000}, 501, 8},  // libjpeg rounds 500.125 up to 501
        {{100, 80}, 360, 1},     // smaller than the thumbnail: decoded whole
    };
    for (const auto& [image, maximum, expected] : cases) {
        EXPECT_EQ(platform::detail::jpegScaleDenominator(image, maximum), expected)
            << image.width << "x" << image.height << " to " << maximum;
    }
}

TEST(DecodableSize, refusesEmptyAndOversizedImages) {
    // The limit is on the product: 10,000 by 10,000 is 100 million pixels and passes, one more row
    // does not.
    EXPECT_TRUE(platform::detail::isDecodableSize({10'000, 10'000}));
    EXPECT_FALSE(platform::detail::isDecodableSize({10'000, 10'001}));
    // This product, 10 billion, does not fit in 32 bits, so the check must hold for sizes that
    // would overflow an int.
    EXPECT_FALSE(platform::detail::isDecodableSize({100'000, 100'000}));
    EXPECT_FALSE(platform::detail::isDecodableSize({0, 10}));
    EXPECT_FALSE(platform::detail::isDecodableSize({10, -1}));
}
