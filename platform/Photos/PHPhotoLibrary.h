#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Core/Error.h"
#include "Dispatch/DispatchQueue.h"

// The access an app asks the photo library for. The app only ever adds photos, so add-only access is the one there
// is. The raw value is the platform's.
enum class PHAccessLevel { addOnly = 1 };

// Raw values are the platform's.
enum class PHAuthorizationStatus { notDetermined = 0, restricted = 1, denied = 2, authorized = 3, limited = 4 };

// The user's photo library: a folder of image files (the setting "photo-library-dir", else the subfolder
// "Photo Library" of the pictures folder) that apps add to with change requests.
//
// Access is the user's to grant, once: while it is not determined, a request shows the system prompt "photos"
// ("allow" or "deny"), and the answer is kept across runs in the config folder (see KeptPermission), so later
// requests answer at once. A restricted or limited status only comes from the system's Settings page
// (platform::detail::setPhotoLibraryAuthorizationStatus).
class PHPhotoLibrary {
public:
    using ChangeCompletion = std::function<void(bool success, std::optional<platform::Error> error)>;

    static PHPhotoLibrary& shared();

    static PHAuthorizationStatus authorizationStatus(PHAccessLevel level);
    // Runs `handler` on a global queue with the status: the kept one at once, else the prompt's answer.
    static void requestAuthorization(PHAccessLevel level, std::function<void(PHAuthorizationStatus)> handler);

    // Runs `changes` on the library's own serial queue, where it makes change requests
    // (PHAssetChangeRequest::creationRequestForAsset), then carries them out, all or nothing: each new image becomes
    // a new file of its own that replaces nothing. Without add access (authorised or limited) nothing is written
    // and the change fails with PHPhotosError accessUserDenied (accessRestricted when restricted). `completion`
    // runs on a global queue with (true, none) or (false, the error).
    void performChanges(std::function<void()> changes, ChangeCompletion completion);

    PHPhotoLibrary(const PHPhotoLibrary&) = delete;
    PHPhotoLibrary& operator=(const PHPhotoLibrary&) = delete;

private:
    PHPhotoLibrary();
    std::shared_ptr<DispatchQueue> changeQueue_;
};

namespace platform::detail {
// What the system's Settings page does: sets the kept add-only status, or forgets it (not determined) so that the
// next request asks again.
void setPhotoLibraryAuthorizationStatus(PHAuthorizationStatus status);
}  // namespace platform::detail
