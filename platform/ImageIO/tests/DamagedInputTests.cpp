/*
 * Feeds broken JPEG, PNG and WebP data to the decoder and expects no image back, and checks that
 * huge announced sizes are turned down before memory is allocated for them. For each codec a
 * function encodes a 64 x 48 picture and patches the size fields in a copy, keeping both as a
 * sample. The first test cuts and corrupts the intact bytes, so it first makes sure that they
 * decode. The table at the end runs both tests once per codec.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include <zlib.h>

#include "AllocationProbe.h"
#include "ImageIO/ImageCodec.h"
#include "TestImages.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Sample {
    Bytes whole;
    Bytes oversized;  // a header announcing more pixels than we decode, followed by the rest of a small file
    int oversizedWidth;
    int oversizedHeight;
};

// Overwrites bytes in place, most significant first: 65500 is 0xFFDC, so a size of 2 writes FF,
// then DC. The range must lie within the vector.
void putBigEndian(Bytes& bytes, std::size_t offset, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[offset + std::size_t(i)] = std::uint8_t(value >> (8 * (size - 1 - i)));
}

Sample jpegSample() {
    Bytes whole = platform::ImageCodec::encodeJPEG(testimages::photo(64, 48), 0.8);
    Bytes oversized = whole;
    // Start of frame: FF C0, length (2), precision (1), height (2), width (2). JPEG sides stop at 65535.
    const std::uint8_t startOfFrame[] = {0xFF, 0xC0};
    const auto frame = std::search(oversized.begin(), oversized.end(), std::begin(startOfFrame), std::end(startOfFrame));
    // The offsets below count from the marker, so the file must hold a baseline frame; a
    // progressive one starts with FF C2 instead.
    const auto at = std::size_t(frame - oversized.begin());
    putBigEndian(oversized, at + 5, 65'500, 2);
    putBigEndian(oversized, at + 7, 65'500, 2);
    return {whole, oversized, 65'500, 65'500};
}

Sample pngSample() {
    Bytes whole = platform::ImageCodec::encodePNG(testimages::photo(64, 48));
    Bytes oversized = whole;
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4), ..., the chunk's CRC at 29.
    putBigEndian(oversized, 16, 100'000, 4);
    putBigEndian(oversized, 20, 100'000, 4);
    // The CRC covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12. It must follow
    // both patches, or the header would fail its checksum before its size mattered.
    putBigEndian(oversized, 29, std::uint32_t(crc32(0, &oversized[12], 17)), 4);
    return {whole, oversized, 100'000, 100'000};
}

Sample webpSample() {
    Bytes whole = testimages::encodeWebP(testimages::photo(64, 48), testimages::WebPKind::lossless);
    Bytes oversized = whole;
    // RIFF header (12), "VP8L" chunk header (8), signature (1), then 14 bits of width - 1 and 14 of height - 1,
    // little-endian: the largest WebP, 16384 x 16384.
    oversized[21] = 0xFF;
    oversized[22] = 0xFF;
    oversized[23] = 0xFF;
    // The 28 size bits end halfway through this byte; OR leaves its upper four bits, which belong
    // to other fields, as encoded.
    oversized[24] |= 0x0F;
    return {whole, oversized, 16'384, 16'384};
}

Bytes randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(count);
    for (auto& byte : bytes) byte = std::uint8_t(random());
    return bytes;
}

struct Codec {
    const char* name;
    Sample (*makeSample)();
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Codec's namespace.
void PrintTo(const Codec& codec, std::ostream* out) { *out << codec.name; }

class DamagedInput : public testing::TestWithParam<Codec> {};

}  // namespace

TEST_P(DamagedInput, givesNoImageForEmptyRandomCutOrOversizedData) {
    const Sample sample = GetParam().makeSample();
    ASSERT_TRUE(platform::ImageCodec::decode(sample.whole));

    struct Case {
        std::string name;
        Bytes data;
    };
    std::vector<Case> cases = {{"empty", {}}, {"random bytes", randomBytes(4096, 7)}};
    // Sixteen bytes take in the full PNG signature and the RIFF and WEBP tags, so the data still
    // looks like its format.
    Bytes magicThenNoise(sample.whole.begin(), sample.whole.begin() + 16);
    const Bytes noise = randomBytes(4096, 8);
    magicThenNoise.insert(magicThenNoise.end(), noise.begin(), noise.end());
    cases.push_back({"header start then random bytes", magicThenNoise});
    const std::size_t size = sample.whole.size();
    // The sample must be longer than 60 bytes for these cuts to stay inside it. The last one shows
    // that lacking a single final byte is enough for refusal.
    for (const std::size_t cut : {std::size_t(1), std::size_t(4), std::size_t(20), std::size_t(60), size / 3,
                                  size / 2, size * 3 / 4, size - 20, size - 1}) {
        cases.push_back({"cut at " + std::to_string(cut), Bytes(sample.whole.begin(), sample.whole.begin() + cut)});
    }
    cases.push_back({"oversized header", sample.oversized});

    for (const auto& [name, data] : cases) {
        EXPECT_FALSE(platform::ImageCodec::decode(data)) << name;
        EXPECT_FALSE(platform::ImageCodec::decodeDownsampled(data, 16)) << name;
    }
}

TEST_P(DamagedInput, oversizedHeadersAreReadButRefusedBeforeDecoding) {
    const Sample sample = GetParam().makeSample();
    const auto info = platform::ImageCodec::inspect(sample.oversized);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, sample.oversizedWidth);
    EXPECT_EQ(info->height, sample.oversizedHeight);
    const std::size_t largestAllocation = testimages::largestAllocationDuring([&] {
        EXPECT_FALSE(platform::ImageCodec::decode(sample.oversized));
        EXPECT_FALSE(platform::ImageCodec::decodeDownsampled(sample.oversized, 360));
    });
    // The smallest announced picture, 16384 x 16384 at 4 bytes a pixel, would take 1 GiB, far
    // above this limit of 1 MiB.
    EXPECT_LT(largestAllocation, std::size_t(1) << 20) << "refused only after allocating";
}

INSTANTIATE_TEST_SUITE_P(EachCodec, DamagedInput,
                         testing::Values(Codec{"JPEG", jpegSample}, Codec{"PNG", pngSample},
                                         Codec{"WebP", webpSample}),
                         [](const testing::TestParamInfo<Codec>& codec) { return std::string(codec.param.name); });
