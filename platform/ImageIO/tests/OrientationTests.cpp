#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ImageIO/ImageCodec.h"
#include "TestImages.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Colour = std::vector<int>;

const Colour red{220, 30, 30, 255};
const Colour green{30, 200, 60, 255};
const Colour blue{40, 60, 210, 255};
const Colour white{240, 240, 240, 255};

// 64 x 32 as stored: red top left, green top right, blue bottom left, white bottom right; each quarter is whole JPEG
// blocks, so its colour survives compression.
platform::Bitmap quarters() {
    platform::Bitmap bitmap = testimages::solid(64, 32, 0, 0, 0);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Colour& colour = y < 16 ? (x < 32 ? red : green) : (x < 32 ? blue : white);
            std::uint8_t* pixel = &bitmap.rgba[std::size_t(y * 64 + x) * 4];
            for (std::size_t c = 0; c < 4; ++c) pixel[c] = std::uint8_t(colour[c]);
        }
    }
    return bitmap;
}

// The JPEG with an EXIF segment (APP1) right after its start, holding one entry: the orientation, in the TIFF byte
// order given ("MM" big-endian or "II" little-endian).
Bytes withOrientation(Bytes jpeg, int orientation, bool bigEndian) {
    Bytes exif = {'E', 'x', 'i', 'f', 0, 0};
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (bigEndian ? size - 1 - i : i);
            exif.push_back(std::uint8_t(value >> shift));
        }
    };
    exif.insert(exif.end(), 2, bigEndian ? 'M' : 'I');
    put(42, 2);
    put(8, 4);  // the first directory's offset
    put(1, 2);  // one entry:
    put(0x0112, 2);  // Orientation,
    put(3, 2);       // a SHORT,
    put(1, 4);       // one of them,
    put(std::uint32_t(orientation), 2);
    put(0, 2);
    put(0, 4);  // no next directory
    Bytes segment = {0xFF, 0xE1, std::uint8_t((exif.size() + 2) >> 8), std::uint8_t(exif.size() + 2)};
    segment.insert(segment.end(), exif.begin(), exif.end());
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
    return jpeg;
}

void expectColour(const platform::Bitmap& bitmap, int x, int y, const Colour& expected, const std::string& where) {
    const auto actual = testimages::pixel(bitmap, x, y);
    for (std::size_t c = 0; c < 4; ++c) EXPECT_NEAR(actual[c], expected[c], 12) << where << " channel " << c;
}

}  // namespace

TEST(Orientation, decodedPhotosAndTheirThumbnailsComeOutUprightInAllEightOrientations) {
    // What the corners of the shown picture are, as EXIF defines each orientation of the stored one.
    const struct {
        int orientation;
        bool sidesSwap;
        Colour topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {1, false, red, green, blue, white},    // as stored
        {2, false, green, red, white, blue},    // mirrored left to right
        {3, false, white, blue, green, red},    // turned half round
        {4, false, blue, white, red, green},    // mirrored top to bottom
        {5, true, red, blue, green, white},     // transposed
        {6, true, blue, red, white, green},     // a portrait photo: turned a quarter clockwise
        {7, true, white, green, blue, red},     // transposed the other way
        {8, true, green, white, red, blue},     // a quarter anticlockwise
    };
    const Bytes stored = platform::ImageCodec::encodeJPEG(quarters(), 0.95);
    for (const auto& c : cases) {
        for (const bool bigEndian : {true, false}) {
            const Bytes jpeg = withOrientation(stored, c.orientation, bigEndian);
            EXPECT_EQ(platform::ImageCodec::inspect(jpeg)->width, 64);  // the size as stored
            // The whole picture, and a thumbnail that JPEG decodes at 1/2 (32 x 16 as stored).
            for (const auto& [shown, scale] : {std::pair{platform::ImageCodec::decode(jpeg), 1},
                                               std::pair{platform::ImageCodec::decodeDownsampled(jpeg, 32), 2}}) {
                const std::string where = "orientation " + std::to_string(c.orientation) +
                                          (bigEndian ? " MM" : " II") + " at 1/" + std::to_string(scale);
                ASSERT_TRUE(shown) << where;
                ASSERT_EQ(shown->width, (c.sidesSwap ? 32 : 64) / scale) << where;
                ASSERT_EQ(shown->height, (c.sidesSwap ? 64 : 32) / scale) << where;
                const int right = shown->width - 1, bottom = shown->height - 1;
                expectColour(*shown, 0, 0, c.topLeft, where + " top left");
                expectColour(*shown, right, 0, c.topRight, where + " top right");
                expectColour(*shown, 0, bottom, c.bottomLeft, where + " bottom left");
                expectColour(*shown, right, bottom, c.bottomRight, where + " bottom right");
            }
        }
    }
}

// Rows read from a turned picture are not its final pixels, so it is not encoded again row by row.
TEST(Orientation, onlyAnUprightPhotoIsTranscodedRowByRow) {
    const auto jpeg = platform::ImageCodec::encodeJPEG(testimages::photo(40, 30), 0.9);
    EXPECT_TRUE(platform::ImageCodec::transcodeJPEG(withOrientation(jpeg, 1, true), 0.5));
    EXPECT_FALSE(platform::ImageCodec::transcodeJPEG(withOrientation(jpeg, 6, true), 0.5));
}

TEST(Orientation, anOrientationThatIsMissingOrOutOfRangeLeavesThePictureAsStored) {
    const Bytes stored = platform::ImageCodec::encodeJPEG(quarters(), 0.95);
    for (const int orientation : {0, 9, 0xFFFF}) {
        const auto shown = platform::ImageCodec::decode(withOrientation(stored, orientation, true));
        ASSERT_TRUE(shown) << orientation;
        EXPECT_EQ(shown->width, 64) << orientation;
        expectColour(*shown, 0, 0, red, "orientation " + std::to_string(orientation));
    }
    // An EXIF segment cut short is ignored, not a reason to refuse the picture.
    Bytes cut = withOrientation(stored, 6, true);
    cut.erase(cut.begin() + 20, cut.begin() + 30);
    cut[5] = std::uint8_t(cut[5] - 10);
    const auto shown = platform::ImageCodec::decode(cut);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width, 64);
}
