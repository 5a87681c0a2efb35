/*
 * Checks decoding straight to a thumbnail: the resulting size, the likeness to a full decode
 * followed by a resize, the refusal of sizes below one, and the memory read for very narrow
 * pictures. The first two tests put one generated picture through JPEG, PNG and WebP with the same
 * expectations, because JPEG can shrink while decoding and so reaches the result by another path.
 */
#include <gtest/gtest.h>

#include "ImageIO/ImageCodec.h"
#include "AllocationProbe.h"
#include "TestImages.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The same picture in each format the codec decodes.
struct Encoded {
    const char* name;
    Bytes data;
};

std::vector<Encoded> eachFormat(const platform::Bitmap& picture) {
    return {{"JPEG", platform::ImageCodec::encodeJPEG(picture, 0.95)},
            {"PNG", platform::ImageCodec::encodePNG(picture)},
            {"WebP", testimages::encodeWebP(picture, testimages::WebPKind::lossless)}};
}

}  // namespace

TEST(DecodeDownsampled, makesTheLongerSideTheMaximumSizeInEveryFormat) {
    const struct {
        // The shorter side keeps the proportion and is rounded: 200 x 150 at a maximum of 25 gives
        // 150 x 25 / 200 = 18.75, so 19.
        int width, height, maximum, expectedWidth, expectedHeight;
    } cases[] = {
        {200, 150, 60, 60, 45},     // JPEG decodes at 1/2 (100 x 75), then resizes
        {150, 200, 60, 45, 60},     // portrait
        {200, 150, 25, 25, 19},     // JPEG at 1/8 is exactly 25 wide
        {100, 100, 99, 99, 99},     // JPEG cannot shrink while still covering: whole, then resized
        {60, 40, 360, 60, 40},      // no larger than the tile: its own size
    };
    for (const auto& c : cases) {
        const platform::Bitmap picture = testimages::photo(c.width, c.height);
        for (const auto& [format, data] : eachFormat(picture)) {
            const auto thumbnail = platform::ImageCodec::decodeDownsampled(data, c.maximum);
            ASSERT_TRUE(thumbnail) << format << " " << c.width << "x" << c.height << " to " << c.maximum;
            EXPECT_EQ(thumbnail->width, c.expectedWidth) << format << " " << c.width << "x" << c.height;
            EXPECT_EQ(thumbnail->height, c.expectedHeight) << format << " " << c.width << "x" << c.height;
            EXPECT_EQ(thumbnail->byteCount(), std::size_t(c.expectedWidth * c.expectedHeight * 4));
        }
    }
}

TEST(DecodeDownsampled, showsThePictureAsAFullDecodeAndResizeWould) {
    const platform::Bitmap picture = testimages::photo(400, 300);
    for (const auto& [format, data] : eachFormat(picture)) {
        const auto thumbnail = platform::ImageCodec::decodeDownsampled(data, 100);  // JPEG decodes at 1/4
        ASSERT_TRUE(thumbnail) << format;
        // The reference comes from the same encoded bytes, not from the source picture, so JPEG's
        // losses are in both and the difference measures the shrinking alone. Some difference is
        // allowed because scaling inside the JPEG decoder is not the same filter as the resize.
        const platform::Bitmap reference = platform::ImageCodec::resize(*platform::ImageCodec::decode(data), 100, 75);
        EXPECT_LT(testimages::meanDifference(*thumbnail, reference), 3.0) << format;
    }
}

TEST(DecodeDownsampled, givesNoImageForASizeThatIsNotPositive) {
    const Bytes jpeg = platform::ImageCodec::encodeJPEG(testimages::photo(40, 30), 0.8);
    EXPECT_FALSE(platform::ImageCodec::decodeDownsampled(jpeg, 0));
    EXPECT_FALSE(platform::ImageCodec::decodeDownsampled(jpeg, -1));
}

TEST(DecodeDownsampled, narrowPicturesAreResizedWithoutReadingPastTheirPixels) {
    const struct {
        const char* name;
        Bytes data;
        // The decoded size is that of the picture between decoding and resizing, and sets the byte
        // count given to the fence: 2 x 2 x 4 = 16 for the JPEG, 2 x 40 x 4 = 320 for the PNG. In
        // the PNG case the width scales to 2 x 10 / 40, half a pixel, and must come out as 1.
        int maximum, decodedWidth, decodedHeight, expectedWidth, expectedHeight;
    } cases[] = {
        {"16 x 16 JPEG, decoded at 1/8", platform::ImageCodec::encodeJPEG(testimages::photo(16, 16), 0.9),
         1, 2, 2, 1, 1},
        {"2 x 40 PNG", platform::ImageCodec::encodePNG(testimages::photo(2, 40)), 10, 2, 40, 1, 10},
    };
    // The inputs were encoded while the table was built, before there was a fence; each pass then
    // has a fence of its own, which ends with the pass.
    for (const auto& c : cases) {
        // The decoded pixels, which the resize reads, end right before an unreadable page.
        testimages::FencedAllocations fence(std::size_t(c.decodedWidth * c.decodedHeight * 4));
        const auto thumbnail = platform::ImageCodec::decodeDownsampled(c.data, c.maximum);
        ASSERT_TRUE(thumbnail) << c.name;
        EXPECT_EQ(thumbnail->width, c.expectedWidth) << c.name;
        EXPECT_EQ(thumbnail->height, c.expectedHeight) << c.name;
    }
}
