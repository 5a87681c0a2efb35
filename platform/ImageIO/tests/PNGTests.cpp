/*
 * Checks that RGBA pictures survive PNG encoding and decoding byte for byte, that files in other
 * stored layouts decode to 8-bit RGBA, and that a bitmap with the wrong number of bytes gives no
 * file. The layout files are written with libpng directly from a description of header, palette
 * and stored rows, since the codec's encoder starts from an RGBA bitmap. Each of them fills the
 * picture with one colour, so comparing two pixels is enough to judge the conversion.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <iterator>

#include "ImageIO/ImageCodec.h"
#include "TestImages.h"

namespace {

// A PNG in any of the stored layouts, written with libpng itself: `rows` holds the samples as stored.
struct StoredPNG {
    int colorType;
    int bitDepth;
    // Rows follow each other with equal lengths, so the total must be a multiple of the height.
    // Samples under 8 bits are packed from the high bits down, and 16-bit ones are big-endian.
    std::vector<std::uint8_t> rows;
    int interlace = PNG_INTERLACE_NONE;
    std::vector<png_color> palette = {};
    // Belongs to the palette entries from the first on; entries past its end are opaque.
    std::vector<png_byte> paletteAlpha = {};
};

std::vector<std::uint8_t> writePNG(int width, int height, const StoredPNG& stored) {
    std::vector<std::uint8_t> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &file,
        [](png_structp p, png_bytep data, std::size_t length) {
            // libpng hands over the file in pieces. It takes a plain function pointer, so the
            // lambda cannot capture and the vector arrives through the io pointer.
            auto& out = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            out.insert(out.end(), data, data + length);
        },
        nullptr);
    // The order matters to libpng: the header first, then the palette, then the transparency that
    // refers to it, all before png_write_info.
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), stored.bitDepth, stored.colorType,
                 stored.interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!stored.palette.empty()) png_set_PLTE(png, info, stored.palette.data(), int(stored.palette.size()));
    if (!stored.paletteAlpha.empty()) {
        png_set_tRNS(png, info, stored.paletteAlpha.data(), int(stored.paletteAlpha.size()), nullptr);
    }
    png_write_info(png, info);
    // Taken from the data, not worked out from the layout: the 1-bit case has 10 bytes for 5 rows,
    // so 2 bytes hold 9 pixels.
    const std::size_t rowBytes = stored.rows.size() / std::size_t(height);
    std::vector<png_bytep> rows;
    for (int y = 0; y < height; ++y) rows.push_back(const_cast<png_bytep>(&stored.rows[std::size_t(y) * rowBytes]));
    // Given all rows at once, libpng can go over them again for each Adam7 pass by itself.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

// The count is in pixels when the sample is one pixel, and in rows when it is a whole packed row.
std::vector<std::uint8_t> repeated(std::initializer_list<std::uint8_t> sample, int count) {
    std::vector<std::uint8_t> samples;
    samples.reserve(sample.size() * std::size_t(count));
    for (int i = 0; i < count; ++i) std::copy(sample.begin(), sample.end(), std::back_inserter(samples));
    return samples;
}

}  // namespace

TEST(PNG, roundTripsRGBAExactly) {
    platform::Bitmap original = testimages::photo(37, 23);
    // Alpha changes from pixel to pixel (21, 49, 77 and so on, wrapping at 256), so losing or
    // premultiplying it would break the exact comparison.
    for (std::size_t i = 3; i < original.rgba.size(); i += 4) original.rgba[i] = std::uint8_t(i * 7);
    const auto png = platform::ImageCodec::encodePNG(original);
    ASSERT_FALSE(png.empty());

    const auto info = platform::ImageCodec::inspect(png);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format, platform::ImageFormat::png);
    EXPECT_EQ(info->width, 37);
    EXPECT_EQ(info->height, 23);

    const auto decoded = platform::ImageCodec::decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 37);
    EXPECT_EQ(decoded->height, 23);
    EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST(PNG, everyStoredLayoutComesOutAsEightBitRGBA) {
    const int width = 9, height = 5;  // odd sizes exercise packed bits and interlace passes
    const int count = width * height;
    const struct {
        const char* name;
        // The 16-bit samples repeat one byte, so dropping the low byte and scaling down agree:
        // 0x8080 / 257 = 0x80. In the packed rows the ninth pixel has the last byte to itself:
        // 0x80 is one set bit, 0x10 is index 1, and the rest is padding.
        StoredPNG stored;
        std::vector<int> expected;
    } cases[] = {
        {"gray 8", {PNG_COLOR_TYPE_GRAY, 8, repeated({200}, count)}, {200, 200, 200, 255}},
        {"gray 16", {PNG_COLOR_TYPE_GRAY, 16, repeated({0x80, 0x80}, count)}, {0x80, 0x80, 0x80, 255}},
        {"gray 1", {PNG_COLOR_TYPE_GRAY, 1, repeated({0xFF, 0x80}, height)}, {255, 255, 255, 255}},
        {"gray with alpha", {PNG_COLOR_TYPE_GRAY_ALPHA, 8, repeated({50, 128}, count)}, {50, 50, 50, 128}},
        {"RGB 16", {PNG_COLOR_TYPE_RGB, 16, repeated({0x12, 0x12, 0x34, 0x34, 0x56, 0x56}, count)},
         {0x12, 0x34, 0x56, 255}},
        {"RGBA 16", {PNG_COLOR_TYPE_RGB_ALPHA, 16, repeated({0xFF, 0xFF, 0, 0, 0, 0, 0x40, 0x40}, count)},
         {255, 0, 0, 0x40}},
        {"palette with transparency",
         {PNG_COLOR_TYPE_PALETTE, 8, repeated({1}, count), PNG_INTERLACE_NONE, {{0, 0, 0}, {10, 20, 30}}, {255, 99}},
         {10, 20, 30, 99}},
        {"palette 4-bit", {PNG_COLOR_TYPE_PALETTE, 4, repeated({0x11, 0x11, 0x11, 0x11, 0x10}, height),
                           PNG_INTERLACE_NONE, {{0, 0, 0}, {1, 2, 3}}},
         {1, 2, 3, 255}},
        {"interlaced RGB", {PNG_COLOR_TYPE_RGB, 8, repeated({7, 8, 9}, count), PNG_INTERLACE_ADAM7}, {7, 8, 9, 255}},
    };
    for (const auto& [name, stored, expected] : cases) {
        const auto decoded = platform::ImageCodec::decode(writePNG(width, height, stored));
        ASSERT_TRUE(decoded) << name;
        EXPECT_EQ(decoded->width, width) << name;
        EXPECT_EQ(decoded->height, height) << name;
        EXPECT_EQ(decoded->byteCount(), std::size_t(count * 4)) << name;
        EXPECT_EQ(testimages::pixel(*decoded, 3, 2), expected) << name;
        // The last pixel is the one in that partly filled byte.
        EXPECT_EQ(testimages::pixel(*decoded, width - 1, height - 1), expected) << name;
    }
}

TEST(PNG, refusesToEncodeBitmapsWhosePixelsDoNotMatchTheirSize) {
    EXPECT_TRUE(platform::ImageCodec::encodePNG(platform::Bitmap{}).empty());
    // 2 x 2 pixels need 16 bytes, so 17 is one too many: surplus bytes are refused, not ignored.
    EXPECT_TRUE(platform::ImageCodec::encodePNG(platform::Bitmap{2, 2, std::vector<std::uint8_t>(17)}).empty());
}
