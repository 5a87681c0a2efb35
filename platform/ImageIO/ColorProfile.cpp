/*
 * Converts a decoded bitmap to sRGB in place with Little CMS: it opens the embedded profile, pairs
 * it with the library's built-in sRGB profile in one transform and runs each row through that, and
 * a failure before the first row returns with the pixels untouched.
 */
#include "ImageIO/ColorProfile.h"

#include <memory>

#include <lcms2.h>

namespace platform::detail {
namespace {
using Profile = std::unique_ptr<void, decltype(&cmsCloseProfile)>;
using Transform = std::unique_ptr<void, decltype(&cmsDeleteTransform)>;
}  // namespace

void convertToSRGB(Bitmap& bitmap, std::span<const std::uint8_t> profile) {
    if (profile.empty() || bitmap.empty()) return;
    const Profile embedded(cmsOpenProfileFromMem(profile.data(), cmsUInt32Number(profile.size())), cmsCloseProfile);
    // The samples are RGBA, so a profile for another colour space cannot describe them.
    if (!embedded || cmsGetColorSpace(embedded.get()) != cmsSigRgbData) return;
    const Profile sRGB(cmsCreate_sRGBProfile(), cmsCloseProfile);
    if (!sRGB) return;
    // Input and output share one 4-byte layout, which lets a row be its own destination.
    const Transform transform(cmsCreateTransform(embedded.get(), TYPE_RGBA_8, sRGB.get(), TYPE_RGBA_8,
                                                 INTENT_PERCEPTUAL, cmsFLAGS_COPY_ALPHA),
                              cmsDeleteTransform);
    if (!transform) return;
    // Row by row, so that no count exceeds lcms's 32-bit pixel counts.
    const std::size_t rowBytes = std::size_t(bitmap.width) * 4;
    for (std::size_t y = 0; y < std::size_t(bitmap.height); ++y) {
        std::uint8_t* row = bitmap.rgba.data() + y * rowBytes;
        cmsDoTransform(transform.get(), row, row, cmsUInt32Number(bitmap.width));
    }
}

}  // namespace platform::detail
