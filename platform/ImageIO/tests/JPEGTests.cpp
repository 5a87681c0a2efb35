#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <jpeglib.h>

#include "ImageIO/ImageCodec.h"
#include "ImageIO/JPEGCodec.h"
#include "TestImages.h"

namespace {

// libjpeg's own compressor, writing into memory, set to its defaults for a picture of this size and colour space.
class LibjpegCompressor {
public:
    jpeg_compress_struct info{};

    LibjpegCompressor(int width, int height, J_COLOR_SPACE space, int components) {
        info.err = jpeg_std_error(&errors_);
        jpeg_create_compress(&info);
        jpeg_mem_dest(&info, &buffer_, &size_);
        info.image_width = JDIMENSION(width);
        info.image_height = JDIMENSION(height);
        info.input_components = components;
        info.in_color_space = space;
        jpeg_set_defaults(&info);
    }
    ~LibjpegCompressor() {
        jpeg_destroy_compress(&info);
        std::free(buffer_);
    }
    LibjpegCompressor(const LibjpegCompressor&) = delete;
    LibjpegCompressor& operator=(const LibjpegCompressor&) = delete;

    std::vector<std::uint8_t> finish() {
        jpeg_finish_compress(&info);
        return {buffer_, buffer_ + size_};
    }

private:
    jpeg_error_mgr errors_{};
    unsigned char* buffer_ = nullptr;
    unsigned long size_ = 0;
};

// Encodes samples of any JPEG colour space with libjpeg itself, for the layouts our encoder never writes.
struct LibjpegLayout {
    std::vector<jpeg_scan_info> scans;  // a scan script of our own; none for libjpeg's choice
    bool progressive = false;           // libjpeg's usual progressive script
    bool arithmetic = false;            // arithmetic coding in place of Huffman's
    int lumaSampling = 2;               // of a YCbCr picture: 2 for chroma at half the resolution (4:2:0), 1 for 4:4:4
};

std::vector<std::uint8_t> encodeWithLibjpeg(int width, int height, J_COLOR_SPACE space, int components,
                                            const std::vector<std::uint8_t>& samples,
                                            const LibjpegLayout& layout = {}) {
    LibjpegCompressor compressor(width, height, space, components);
    auto& info = compressor.info;
    jpeg_set_quality(&info, 95, TRUE);
    if (!layout.scans.empty()) {
        info.scan_info = layout.scans.data();
        info.num_scans = int(layout.scans.size());
    }
    if (layout.progressive) jpeg_simple_progression(&info);
    info.arith_code = layout.arithmetic ? TRUE : FALSE;
    if (info.jpeg_color_space == JCS_YCbCr) {
        info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = layout.lumaSampling;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPLE*>(&samples[info.next_scanline * std::size_t(width * components)]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    return compressor.finish();
}

// A progressive grayscale scan script that sends each AC coefficient on its own, first at `refinements` bits of
// reduced precision and then one bit more per scan: 1 + 63 x (refinements + 1) scans.
std::vector<jpeg_scan_info> oneScanPerCoefficientAndBit(int refinements) {
    std::vector<jpeg_scan_info> scans = {{1, {0}, 0, 0, 0, 0}};
    for (int coefficient = 1; coefficient < 64; ++coefficient) {
        scans.push_back({1, {0}, coefficient, coefficient, 0, refinements});
        for (int bit = refinements; bit > 0; --bit) scans.push_back({1, {0}, coefficient, coefficient, bit, bit - 1});
    }
    return scans;
}

// A mid-grey YCbCr picture of any size, coded progressively straight from all-zero coefficients (no samples, no
// DCT) in one scan of the DC coefficients alone: quick to make and to read however large.
std::vector<std::uint8_t> flatProgressive(int width, int height, int lumaSampling) {
    LibjpegCompressor compressor(width, height, JCS_RGB, 3);
    auto& info = compressor.info;
    info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = lumaSampling;
    info.arith_code = TRUE;
    const jpeg_scan_info onlyDC{3, {0, 1, 2}, 0, 0, 0, 0};
    info.scan_info = &onlyDC;
    info.num_scans = 1;
    // Each component's blocks, its rows rounded up to whole rows of MCUs as libjpeg walks them; they come zeroed.
    jvirt_barray_ptr coefficients[3];
    for (int c = 0; c < 3; ++c) {
        const int sampling = c == 0 ? lumaSampling : 1;
        const auto blocks = [&](int side) { return JDIMENSION((side * sampling / lumaSampling + 7) / 8); };
        const auto rows = (blocks(height) + JDIMENSION(sampling) - 1) / JDIMENSION(sampling) * JDIMENSION(sampling);
        coefficients[c] = info.mem->request_virt_barray(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, TRUE,
                                                         blocks(width), rows, JDIMENSION(sampling));
    }
    jpeg_write_coefficients(&info, coefficients);
    return compressor.finish();
}

std::vector<std::uint8_t> corpusFile(const std::string& name) {
    std::ifstream file(std::string(ORVELLE_TEST_CORPUS) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The first entry of the luminance quantisation table, which libjpeg derives from the quality setting.
int firstLuminanceQuantizer(const std::vector<std::uint8_t>& jpeg) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), jpeg.size());
    jpeg_read_header(&info, TRUE);
    const int quantizer = info.quant_tbl_ptrs[0]->quantval[0];
    jpeg_destroy_decompress(&info);
    return quantizer;
}

}  // namespace

TEST(JPEG, roundTripsAPhotoCloselyAndInspectsItsSize) {
    const platform::Bitmap original = testimages::photo(96, 64);
    const auto jpeg = platform::ImageCodec::encodeJPEG(original, 0.9);
    ASSERT_FALSE(jpeg.empty());

    const auto info = platform::ImageCodec::inspect(jpeg);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format, platform::ImageFormat::jpeg);
    EXPECT_EQ(info->width, 96);
    EXPECT_EQ(info->height, 64);

    const auto decoded = platform::ImageCodec::decode(jpeg);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, 96);
    ASSERT_EQ(decoded->height, 64);
    ASSERT_EQ(decoded->byteCount(), original.byteCount());
    EXPECT_LT(testimages::meanDifference(*decoded, original), 4.0);
    EXPECT_EQ(testimages::pixel(*decoded, 50, 30)[3], 255);
}

TEST(JPEG, qualityFromZeroToOneMapsOntoLibjpegsScale) {
    const platform::Bitmap photo = testimages::photo(64, 64);
    // libjpeg's standard luminance table starts at 16 and is scaled by the quality: 50 keeps it, 75 halves it,
    // 100 makes every entry 1 and the lowest quality caps it at 255 for baseline JPEG.
    const struct {
        double quality;
        int quantizer;
    } cases[] = {{0.5, 16}, {0.75, 8}, {1.0, 1}, {0.0, 255}, {1.7, 1}, {-1.0, 255}};
    for (const auto& [quality, quantizer] : cases) {
        EXPECT_EQ(firstLuminanceQuantizer(platform::ImageCodec::encodeJPEG(photo, quality)), quantizer) << quality;
    }
}

TEST(JPEG, lowerQualityGivesSmallerFiles) {
    const platform::Bitmap photo = testimages::photo(160, 120);
    const auto low = platform::ImageCodec::encodeJPEG(photo, 0.1).size();
    const auto half = platform::ImageCodec::encodeJPEG(photo, 0.5).size();
    const auto high = platform::ImageCodec::encodeJPEG(photo, 0.95).size();
    EXPECT_LT(low, half);
    EXPECT_LT(half, high);
}

TEST(JPEG, refusesToEncodeBitmapsWhosePixelsDoNotMatchTheirSize) {
    EXPECT_TRUE(platform::ImageCodec::encodeJPEG(platform::Bitmap{}, 0.5).empty());
    EXPECT_TRUE(platform::ImageCodec::encodeJPEG(platform::Bitmap{4, 4, std::vector<std::uint8_t>(15)}, 0.5).empty());
    // JPEG cannot hold sides over 65500 pixels; libjpeg refuses, the process goes on.
    EXPECT_TRUE(platform::ImageCodec::encodeJPEG(testimages::solid(70'000, 1, 9, 9, 9), 0.5).empty());
}

TEST(JPEG, grayscaleComesOutAsOpaqueRGBA) {
    const std::vector<std::uint8_t> gray(16 * 8, 200);
    const auto decoded = platform::ImageCodec::decode(encodeWithLibjpeg(16, 8, JCS_GRAYSCALE, 1, gray));
    ASSERT_TRUE(decoded);
    const auto p = testimages::pixel(*decoded, 5, 5);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], 200, 2);
    EXPECT_EQ(p[3], 255);
}

TEST(JPEG, adobeCMYKComesOutAsRGBA) {
    // Adobe CMYK is stored inverted: 255 means no ink. Full magenta and yellow ink with no cyan or black is red.
    std::vector<std::uint8_t> cmyk;
    for (int i = 0; i < 16 * 8; ++i) cmyk.insert(cmyk.end(), {255, 0, 0, 255});
    const auto jpeg = encodeWithLibjpeg(16, 8, JCS_CMYK, 4, cmyk);
    const auto decoded = platform::ImageCodec::decode(jpeg);
    ASSERT_TRUE(decoded);
    const auto p = testimages::pixel(*decoded, 8, 4);
    EXPECT_NEAR(p[0], 255, 3);
    EXPECT_NEAR(p[1], 0, 3);
    EXPECT_NEAR(p[2], 0, 3);
    EXPECT_EQ(p[3], 255);
    EXPECT_EQ(platform::ImageCodec::decodeDownsampled(jpeg, 8)->width, 8);
}

TEST(JPEG, decodesAtAReducedScaleRoundingSidesUp) {
    const auto jpeg = platform::ImageCodec::encodeJPEG(testimages::photo(100, 75), 0.9);
    const struct {
        int denominator, width, height;
    } cases[] = {{1, 100, 75}, {2, 50, 38}, {4, 25, 19}, {8, 13, 10}};
    for (const auto& [denominator, width, height] : cases) {
        const auto decoded = platform::detail::decodeJPEG(jpeg, denominator);
        ASSERT_TRUE(decoded) << denominator;
        EXPECT_EQ(decoded->width, width) << denominator;
        EXPECT_EQ(decoded->height, height) << denominator;
        EXPECT_EQ(decoded->byteCount(), std::size_t(width * height * 4));
    }
}

TEST(JPEG, refusesProgressiveFilesWithAbsurdlyManyScans) {
    const std::vector<std::uint8_t> gray(16 * 16, 90);
    const struct {
        int refinements;
        bool decodes;
    } cases[] = {{3, true}, {9, false}};  // 253 scans, 631 scans
    for (const auto& [refinements, decodes] : cases) {
        const auto scans = oneScanPerCoefficientAndBit(refinements);
        const auto jpeg = encodeWithLibjpeg(16, 16, JCS_GRAYSCALE, 1, gray, {.scans = scans});
        EXPECT_EQ(platform::ImageCodec::decode(jpeg).has_value(), decodes) << scans.size() << " scans";
    }
}

TEST(JPEG, refusesFilesWhoseScansWouldWalkTooManyBlocks) {
    // 496 arithmetic-coded scans of a 10000 x 10000 grey picture in 9 kB: minutes of work and 0.6 GB of memory.
    const auto hostile = corpusFile("arithmetic-progressive-496-scans-10000x10000.jpg");
    ASSERT_EQ(platform::ImageCodec::inspect(hostile)->width, 10'000);
    EXPECT_FALSE(platform::ImageCodec::decode(hostile));
    EXPECT_FALSE(platform::ImageCodec::decodeDownsampled(hostile, 200));

    // As many scans of a small picture are little work.
    const auto scans = oneScanPerCoefficientAndBit(6);
    ASSERT_EQ(scans.size(), 442u);
    const auto small = encodeWithLibjpeg(64, 64, JCS_GRAYSCALE, 1, std::vector<std::uint8_t>(64 * 64, 90),
                                         {.scans = scans, .arithmetic = true});
    EXPECT_TRUE(platform::ImageCodec::decode(small));
}

TEST(JPEG, decodesProgressivePhotosAndRefusesThoseWhoseCoefficientsWouldTakeTooMuchMemory) {
    const platform::Bitmap photo = testimages::photo(160, 120);
    std::vector<std::uint8_t> rgb;
    for (std::size_t i = 0; i < photo.rgba.size(); i += 4) rgb.insert(rgb.end(), &photo.rgba[i], &photo.rgba[i + 3]);
    for (const bool arithmetic : {false, true}) {
        const auto jpeg =
            encodeWithLibjpeg(160, 120, JCS_RGB, 3, rgb, {.scans = {}, .progressive = true, .arithmetic = arithmetic});
        const auto decoded = platform::ImageCodec::decode(jpeg);
        ASSERT_TRUE(decoded) << arithmetic;
        EXPECT_LT(testimages::meanDifference(*decoded, photo), 4.0) << arithmetic;
    }

    // Whatever the scale, a progressive decode keeps every coefficient, 2 bytes each: for a 7000 x 7000 picture
    // that is 147 MB at 4:2:0, which is allowed, and 294 MB at 4:4:4, which is not.
    const struct {
        int lumaSampling;
        bool decodes;
    } cases[] = {{2, true}, {1, false}};
    for (const auto& [lumaSampling, decodes] : cases) {
        const auto thumbnail = platform::ImageCodec::decodeDownsampled(flatProgressive(7000, 7000, lumaSampling), 100);
        EXPECT_EQ(thumbnail.has_value(), decodes) << lumaSampling;
        if (thumbnail) {
            EXPECT_EQ(testimages::pixel(*thumbnail, 50, 50), (std::vector<int>{128, 128, 128, 255}));
        }
    }
}

// Encoding again row by row gives what decoding whole and encoding gives; what it cannot do row by row it leaves to
// that.
TEST(JPEG, transcodingGivesTheBytesOfDecodingAndEncodingOrNoneWhenItCannot) {
    const auto photo = platform::ImageCodec::encodeJPEG(testimages::photo(120, 90), 0.92);
    const std::vector<std::uint8_t> gray(16 * 8, 200);
    for (const auto& jpeg : {photo, encodeWithLibjpeg(16, 8, JCS_GRAYSCALE, 1, gray)}) {
        const auto transcoded = platform::ImageCodec::transcodeJPEG(jpeg, 0.5);
        ASSERT_TRUE(transcoded);
        EXPECT_EQ(*transcoded, platform::ImageCodec::encodeJPEG(*platform::ImageCodec::decode(jpeg), 0.5));
    }
    const std::vector<std::uint8_t> cmyk(8 * 8 * 4, 0);
    const std::vector<std::uint8_t> cut(photo.begin(), photo.begin() + std::ptrdiff_t(photo.size() / 2));
    for (const auto& refused : {encodeWithLibjpeg(8, 8, JCS_CMYK, 4, cmyk), cut,
                                platform::ImageCodec::encodePNG(testimages::photo(8, 8))}) {
        EXPECT_FALSE(platform::ImageCodec::transcodeJPEG(refused, 0.5));
    }
}
