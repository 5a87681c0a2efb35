/*
 * Turns change requests into image files. Each change is one job on a serial queue: the caller's
 * block runs first and its requests are collected, then the add-only permission is checked, and
 * only with access are the images encoded and written in order. The outcome is passed on to a
 * global queue, so a slow completion does not hold up the next change. The status calls and that
 * check share one permission object.
 */
#include "Photos/PHPhotoLibrary.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Foundation/AtomicFile.h"
#include "ImageIO/ImageCodec.h"
#include "Photos/ChangeBlock.h"
#include "Photos/PHAssetChangeRequest.h"
#include "Photos/PHPhotosError.h"
#include "Photos/PhotoLibraryFolder.h"
#include "Privacy/KeptPermission.h"

namespace {

// Built on first use and then shared by each caller. The prompt gives only two answers, while the
// kept names also cover restricted and limited, which come from the Settings page.
const platform::detail::KeptStatusPermission<PHAuthorizationStatus>& addOnlyPermission() {
    using Status = PHAuthorizationStatus;
    static const platform::detail::KeptStatusPermission<Status> permission(
        "photos", "Allow this app to add photos to your library?",
        {{"allow", Status::authorized}, {"deny", Status::denied}},
        {{Status::restricted, "restricted"}, {Status::denied, "denied"}, {Status::authorized, "authorized"},
         {Status::limited, "limited"}},
        Status::notDetermined);
    return permission;
}

// No error means access. A status not yet determined counts as a denial, because a change does not
// prompt by itself.
std::optional<platform::Error> accessError(PHAuthorizationStatus status) {
    switch (status) {
        case PHAuthorizationStatus::authorized:
        case PHAuthorizationStatus::limited:
            return std::nullopt;
        case PHAuthorizationStatus::restricted:
            return PHPhotosError{PHPhotosError::Code::accessRestricted,
                                 "Adding to the photo library is restricted on this device"};
        case PHAuthorizationStatus::notDetermined:
        case PHAuthorizationStatus::denied:
            break;
    }
    return PHPhotosError{PHPhotosError::Code::accessUserDenied,
                         "The user has not allowed this app to add to the photo library"};
}

// Pixels are four bytes with alpha last, so the alphas sit at offsets 3, 7, 11 and so on. One
// value below 255 is enough to make the image count as transparent.
bool isOpaque(const platform::Bitmap& bitmap) {
    for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) {
        if (bitmap.rgba[alpha] != 255) return false;
    }
    return true;
}

struct EncodedPhoto {
    // The bytes are owned here, while the extension only views a string literal and so outlives
    // the call to encode.
    std::vector<std::uint8_t> data;
    std::string_view extension;
};

// JPEG, as the library keeps photos; PNG for an image with transparency, which JPEG would lose.
EncodedPhoto encode(const UIImage& image) {
    if (isOpaque(image.bitmap())) return {platform::ImageCodec::encodeJPEG(image.bitmap(), 0.9), "jpg"};
    return {platform::ImageCodec::encodePNG(image.bitmap()), "png"};
}

// Writes every requested image, or, when one cannot be written, removes the ones already written.
std::optional<platform::Error> carryOut(const std::vector<std::shared_ptr<PHAssetChangeRequest>>& requests) {
    // Looked up once, so that the images of one change land in the same folder even if the setting
    // changes meanwhile.
    const auto folder = platform::detail::photoLibraryFolder();
    std::vector<std::filesystem::path> written;
    const auto fail = [&](platform::Error error) -> std::optional<platform::Error> {
        // With an error code a failed removal does not throw, so the other files are still tried
        // and the first error is the one reported.
        std::error_code ignored;
        for (const auto& path : written) std::filesystem::remove(path, ignored);
        return error;
    };
    for (const auto& request : requests) {
        const auto& image = request->image();
        // Checked image by image, so the ones before a bad image are already on disk and fail has
        // to remove them.
        if (!image || image->isEmpty()) {
            return fail(PHPhotosError{PHPhotosError::Code::invalidResource, "The image has no pixels to save"});
        }
        const auto photo = encode(*image);
        if (photo.data.empty()) {
            return fail(PHPhotosError{PHPhotosError::Code::invalidResource, "The image could not be encoded"});
        }
        try {
            const std::string_view contents(reinterpret_cast<const char*>(photo.data.data()), photo.data.size());
            // The path is recorded only after the file has been created, so the list holds nothing
            // but files this change made.
            written.push_back(platform::detail::addPhotoFile(folder, contents, photo.extension));
        } catch (const platform::detail::FileError& error) {
            return fail(PHPhotosError{PHPhotosError::Code::invalid,
                                      std::string("The photo library could not save the image: ") + error.what()});
        }
    }
    return std::nullopt;
}

}  // namespace

PHPhotoLibrary::PHPhotoLibrary() : changeQueue_(DispatchQueue::makeSerial("photo-library.changes")) {}

PHPhotoLibrary& PHPhotoLibrary::shared() {
    static PHPhotoLibrary library;
    return library;
}

PHAuthorizationStatus PHPhotoLibrary::authorizationStatus(PHAccessLevel) { return addOnlyPermission().status(); }

void PHPhotoLibrary::requestAuthorization(PHAccessLevel, std::function<void(PHAuthorizationStatus)> handler) {
    addOnlyPermission().request(std::move(handler));
}

void PHPhotoLibrary::performChanges(std::function<void()> changes, ChangeCompletion completion) {
    changeQueue_->async([changes = std::move(changes), completion = std::move(completion)] {
        std::vector<std::shared_ptr<PHAssetChangeRequest>> requests;
        {
            // The inner scope ends the block before anything is written. The requests are copied
            // out because they would go with it.
            platform::detail::ChangeBlock block;
            if (changes) changes();
            requests = block.requests();
        }
        // Checked after the caller's block, so the block runs even without access and its requests
        // are then dropped.
        auto error = accessError(authorizationStatus(PHAccessLevel::addOnly));
        if (!error) error = carryOut(requests);
        DispatchQueue::global().async([completion, error] {
            if (completion) completion(!error, error);
        });
    });
}

namespace platform::detail {
void setPhotoLibraryAuthorizationStatus(PHAuthorizationStatus status) { addOnlyPermission().setStatus(status); }
}  // namespace platform::detail
