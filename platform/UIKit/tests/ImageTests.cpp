/*
 * Checks that images load from bytes and bundle files, report sizes in points, and encode back to
 * PNG and JPEG. A generated bitmap serves as input, so pixel sizes are known and decoded bytes can
 * be compared exactly. Input that is no image must give an empty result, while damaged JPEG data
 * may show itself only at decoding.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ImageIO/ImageCodec.h"
#include "TestSupport/ScratchFolder.h"
#include "UIKit/UIImage.h"

namespace {
// Starts from opaque white and clears the red byte of pixels 0, 2, 4 and so on, turning them cyan.
// With an even width this gives vertical stripes; only an odd width, such as 5, shifts the pattern
// from row to row.
platform::Bitmap checkerboard(int width, int height) {
    platform::Bitmap bitmap{width, height,
                            std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255)};
    for (std::size_t pixel = 0; pixel < bitmap.rgba.size() / 4; pixel += 2) bitmap.rgba[pixel * 4] = 0;
    return bitmap;
}

void write(const std::filesystem::path& path, const std::vector<std::uint8_t>& data) {
    // An output stream does not create folders, so the parents must exist before it opens.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                static_cast<std::streamsize>(data.size()));
}
}  // namespace

TEST(UIImage, decodesDataAndRefusesWhatIsNoImage) {
    const auto png = platform::ImageCodec::encodePNG(checkerboard(6, 4));
    const auto image = UIImage::fromData(png, 2);
    ASSERT_TRUE(image);
    // 6 by 4 pixels at scale 2 make 3 by 2 points.
    EXPECT_EQ(image->size(), (CGSize{3, 2}));
    EXPECT_FALSE(UIImage::fromData(std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(UIImage, representationsRoundTripAndAnEmptyImageHasNone) {
    const UIImage image(checkerboard(8, 8));
    const auto jpeg = UIImageJPEGRepresentation(image, 0.5);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(platform::ImageCodec::inspect(*jpeg)->format, platform::ImageFormat::jpeg);
    // PNG is lossless, so the pixels must come back unchanged; the JPEG above is checked for its
    // format alone.
    EXPECT_EQ(UIImage::fromData(*UIImagePNGRepresentation(image))->bitmap().rgba, image.bitmap().rgba);
    EXPECT_FALSE(UIImageJPEGRepresentation(UIImage(), 0.5));
    EXPECT_FALSE(UIImagePNGRepresentation(UIImage()));
}

// A deferred JPEG is the same image as a decoded one, and its JPEG representation the same bytes, made without
// decoding it whole.
TEST(UIImage, aJPEGWithDeferredDecodingMatchesADecodedOne) {
    const auto jpeg = platform::ImageCodec::encodeJPEG(checkerboard(240, 120), 0.9);
    const auto decoded = UIImage::fromData(jpeg);
    const auto deferred = UIImage::withDeferredDecoding(jpeg);
    ASSERT_TRUE(deferred && deferred->deferredJPEGData());
    EXPECT_EQ(UIImageJPEGRepresentation(*deferred, 0.5), UIImageJPEGRepresentation(*decoded, 0.5));
    EXPECT_EQ(deferred->size(), decoded->size());
    EXPECT_EQ(deferred->bitmap().rgba, decoded->bitmap().rgba);

    const auto png = platform::ImageCodec::encodePNG(checkerboard(6, 4));
    // A PNG still yields an image here, but without deferred JPEG data.
    EXPECT_FALSE(UIImage::withDeferredDecoding(png)->deferredJPEGData());
    EXPECT_FALSE(UIImage::withDeferredDecoding(std::vector<std::uint8_t>{1, 2, 3}));
    // Damage past the header shows once the pixels are asked for.
    const std::vector<std::uint8_t> cut(jpeg.begin(), jpeg.end() - std::ptrdiff_t(jpeg.size() / 4));
    // The last quarter of the bytes is gone but the header is whole, so an image is still
    // returned.
    const auto damaged = UIImage::withDeferredDecoding(cut);
    ASSERT_TRUE(damaged);
    EXPECT_TRUE(damaged->isEmpty());
    EXPECT_FALSE(UIImageJPEGRepresentation(*damaged, 0.5));
}

TEST(UIImage, namedImagesComeFromTheBundleWithTheScaleOfTheirSuffix) {
    const test_support::ScratchFolder folder{{"resources-dir"}};
    write(folder / "resources-dir/Images/mark@3x.png", platform::ImageCodec::encodePNG(checkerboard(30, 30)));
    write(folder / "resources-dir/Images/plain.png", platform::ImageCodec::encodePNG(checkerboard(5, 5)));
    // The extension promises a PNG but the content is plain text, so the lookup must give none.
    write(folder / "resources-dir/Images/text.png", {'n', 'o', 't', ' ', 'a', ' ', 'P', 'N', 'G'});
    const auto mark = UIImage::named("mark");
    const auto plain = UIImage::named("plain");
    EXPECT_FALSE(UIImage::named("missing"));
    EXPECT_FALSE(UIImage::named("text"));
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->scale(), 3);
    // 30 pixels at the suffix's scale of 3 make 10 points.
    EXPECT_EQ(mark->size(), (CGSize{10, 10}));
    EXPECT_EQ(mark->name(), "mark");
    EXPECT_EQ(mark->bitmap().rgba, checkerboard(30, 30).rgba);
    EXPECT_FALSE(mark->deferredJPEGData());
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->scale(), 1);
    EXPECT_EQ(plain->size(), (CGSize{5, 5}));
}
