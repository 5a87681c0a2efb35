#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <lcms2.h>
#include <zlib.h>

#include "ImageIO/ImageCodec.h"
#include "TestImages.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The sRGB transfer curve, both ways, on 0...1.
double linearFromSRGB(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}
double sRGBFromLinear(double value) {
    return value <= 0.0031308 ? value * 12.92 : 1.055 * std::pow(value, 1 / 2.4) - 0.055;
}

// An RGB ICC profile of D65 white, the given primaries and tone curve, as a file holds it.
Bytes rgbProfile(const cmsCIExyYTRIPLE& primaries, cmsToneCurve* curve) {
    cmsCIExyY whitePoint;
    cmsWhitePointFromTemp(&whitePoint, 6504);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&whitePoint, &primaries, curves);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    Bytes bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    cmsFreeToneCurve(curve);
    return bytes;
}

constexpr cmsCIExyYTRIPLE sRGBPrimaries{{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}};
constexpr cmsCIExyYTRIPLE displayP3Primaries{{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}};

// Display P3, the wide gamut of phone cameras: its own primaries with the sRGB curve.
Bytes displayP3() {
    const cmsFloat64Number sRGBCurve[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    return rgbProfile(displayP3Primaries, cmsBuildParametricToneCurve(nullptr, 4, sRGBCurve));
}

// sRGB's primaries with samples that are linear light.
Bytes linearRGB() { return rgbProfile(sRGBPrimaries, cmsBuildGamma(nullptr, 1.0)); }

// The JPEG with the profile in one APP2 segment right after its start.
Bytes jpegWithProfile(Bytes jpeg, const Bytes& profile) {
    const std::string signature("ICC_PROFILE\0\1\1", 14);  // then this segment's number and the count of segments
    const std::size_t length = 2 + signature.size() + profile.size();
    Bytes segment = {0xFF, 0xE2, std::uint8_t(length >> 8), std::uint8_t(length)};
    segment.insert(segment.end(), signature.begin(), signature.end());
    segment.insert(segment.end(), profile.begin(), profile.end());
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
    return jpeg;
}

// The PNG with the profile in an iCCP chunk right after its header chunk.
Bytes pngWithProfile(Bytes png, const Bytes& profile) {
    Bytes data = {'i', 'C', 'C', 'P', 'p', 0, 0};  // type, name "p", compression method 0 (deflate)
    uLongf compressedSize = compressBound(uLong(profile.size()));
    Bytes compressed(compressedSize);
    compress(compressed.data(), &compressedSize, profile.data(), uLong(profile.size()));
    data.insert(data.end(), compressed.begin(), compressed.begin() + std::ptrdiff_t(compressedSize));
    const auto put32 = [](Bytes& bytes, std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(std::uint8_t(value >> shift));
    };
    Bytes chunk;
    put32(chunk, std::uint32_t(data.size() - 4));
    chunk.insert(chunk.end(), data.begin(), data.end());
    put32(chunk, std::uint32_t(crc32(0, data.data(), uInt(data.size()))));
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());  // signature (8) and the header chunk (25)
    return png;
}

}  // namespace

TEST(ColorProfile, embeddedProfilesAreConvertedToSRGB) {
    const int stored[3] = {200, 120, 60};
    const platform::Bitmap picture = testimages::solid(32, 32, std::uint8_t(stored[0]), std::uint8_t(stored[1]),
                                                       std::uint8_t(stored[2]));
    // The colours sRGB shows for the stored samples, from the profiles' definitions.
    const auto fromLinear = [&](auto linear) {
        std::vector<int> expected;
        for (int c = 0; c < 3; ++c) expected.push_back(int(std::lround(255 * sRGBFromLinear(linear(c)))));
        return expected;
    };
    const auto p3Linear = [&](int c) { return linearFromSRGB(stored[c] / 255.0); };
    // Linear Display P3 to linear sRGB, both with the D65 white.
    const double p3ToSRGB[3][3] = {
        {1.2249401, -0.2249404, 0}, {-0.0420569, 1.0420571, 0}, {-0.0196376, -0.0786361, 1.0982735}};
    const struct {
        const char* name;
        Bytes profile;
        std::vector<int> expected;
    } cases[] = {
        {"Display P3", displayP3(), fromLinear([&](int c) {
             return p3ToSRGB[c][0] * p3Linear(0) + p3ToSRGB[c][1] * p3Linear(1) + p3ToSRGB[c][2] * p3Linear(2);
         })},
        {"linear light", linearRGB(), fromLinear([&](int c) { return stored[c] / 255.0; })},
        {"none", {}, {stored[0], stored[1], stored[2]}},
        {"unreadable", Bytes(200, 0x5A), {stored[0], stored[1], stored[2]}},  // ignored, not a reason to refuse
    };
    for (const auto& c : cases) {
        const Bytes plainJPEG = platform::ImageCodec::encodeJPEG(picture, 0.95);
        const Bytes plainPNG = platform::ImageCodec::encodePNG(picture);
        const std::pair<const char*, Bytes> files[] = {
            {"JPEG", c.profile.empty() ? plainJPEG : jpegWithProfile(plainJPEG, c.profile)},
            {"PNG", c.profile.empty() ? plainPNG : pngWithProfile(plainPNG, c.profile)},
        };
        for (const auto& [format, file] : files) {
            const auto whole = platform::ImageCodec::decode(file);
            const auto thumbnail = platform::ImageCodec::decodeDownsampled(file, 8);
            for (const auto& decoded : {whole, thumbnail}) {
                ASSERT_TRUE(decoded) << c.name << " " << format;
                const auto shown = testimages::pixel(*decoded, decoded->width / 2, decoded->height / 2);
                for (int channel = 0; channel < 3; ++channel) {
                    EXPECT_NEAR(shown[std::size_t(channel)], c.expected[std::size_t(channel)], 2)
                        << c.name << " " << format << " channel " << channel;
                }
                EXPECT_EQ(shown[3], 255);
            }
        }
    }
}
