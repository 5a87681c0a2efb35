// Writes in a loop until it is killed, one of: photos saved to the photo library, a flag set in the user defaults,
// entries stored in the image disk cache. Used by the kill tests: it prints "ready" once it starts writing, then the
// number of each write as soon as that write has returned.
//
//   kill_writer photos|flags|cache FOLDER FIRST-NUMBER
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <string_view>

#include "Core/Settings.h"
#include "Foundation/UserDefaults.h"
#include "Hardening/KillCases.h"
#include "ImageCache/ImageDiskCache.h"
#include "ImageCache/RemoteImageCache.h"
#include "Photos/PHAssetChangeRequest.h"
#include "Photos/PHPhotoLibrary.h"
#include "Photos/PhotoLibraryFolder.h"

namespace {

void report(const std::string& line) {
    const auto text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::_Exit(3);
}

[[noreturn]] void failed(const std::string& why) {
    report("failed: " + why);
    std::_Exit(1);
}

std::shared_ptr<UIImage> photoFor(int number) {
    const auto noise = kills::payloadFor(number);
    platform::Bitmap bitmap{kills::photoSide, kills::photoSide,
                            std::vector<std::uint8_t>(std::size_t{kills::photoSide} * kills::photoSide * 4, 255)};
    for (std::size_t pixel = 0; pixel < bitmap.rgba.size() / 4; ++pixel) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            bitmap.rgba[pixel * 4 + channel] = noise[(pixel * 3 + channel) % noise.size()];
        }
    }
    return UIImage::make(std::move(bitmap));
}

[[noreturn]] void savePhotos(const std::filesystem::path& folder, int first) {
    platform::Settings::shared().override(platform::detail::photoLibraryFolderSetting.name, folder.string());
    // The library's permission is kept beside the library's folder, out of the one the test watches.
    platform::Settings::shared().override("config-dir", (folder.parent_path() / "writer-config").string());
    platform::detail::setPhotoLibraryAuthorizationStatus(PHAuthorizationStatus::authorized);
    report("ready");
    for (int number = first;; ++number) {
        const auto photo = photoFor(number);
        std::promise<bool> saved;
        PHPhotoLibrary::shared().performChanges([&] { PHAssetChangeRequest::creationRequestForAsset(photo); },
                                                [&](bool success, const auto&) { saved.set_value(success); });
        if (!saved.get_future().get()) failed("the photo library did not save photo " + std::to_string(number));
        report(std::to_string(number));
    }
}

[[noreturn]] void setFlags(const std::filesystem::path& folder, int first) {
    UserDefaults defaults(folder / "UserDefaults.json");
    report("ready");
    for (int number = first;; ++number) {
        defaults.set(kills::flagFor(number), kills::flagKey);
        if (!defaults.synchronize()) failed("the defaults were not written");
        report(std::to_string(number));
    }
}

[[noreturn]] void fillCache(const std::filesystem::path& folder, int first) {
    ImageDiskCache disk(folder, RemoteImageCache::defaultDiskLimit);
    report("ready");
    for (int number = first;; ++number) {
        if (!disk.write(kills::cacheKeyFor(number), {}, kills::payloadFor(number), 2)) {
            failed("the cache did not store entry " + std::to_string(number));
        }
        report(std::to_string(number));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kill_writer photos|flags|cache FOLDER FIRST-NUMBER\n");
        return 2;
    }
    const std::string_view mode = argv[1];
    const std::filesystem::path folder = argv[2];
    const int first = std::atoi(argv[3]);
    if (mode == "photos") savePhotos(folder, first);
    if (mode == "flags") setFlags(folder, first);
    if (mode == "cache") fillCache(folder, first);
    std::fprintf(stderr, "kill_writer: unknown mode %s\n", argv[1]);
    return 2;
}
