/*
 * Starts all the loads at once and counts them with a dispatch group. Each handler stores its
 * JPEG, if there is one, before it leaves the group, so the notification finds the list complete
 * and can move it out without the lock.
 */
#include "Assemblys/Modules/UploadPhotos/Common/PickedPhotoEncoding.h"

#include <mutex>

#include "Dispatch/DispatchGroup.h"

namespace {
constexpr CGFloat uploadQuality = 0.5;

// The loads complete on different threads; the list takes one photo at a time, so none is lost.
struct EncodedPhotos {
    std::mutex mutex;
    std::vector<JPEGData> photos;

    void append(JPEGData photo) {
        std::lock_guard lock(mutex);
        photos.push_back(std::move(photo));
    }
};
}  // namespace

void encodePickedPhotos(const std::vector<std::shared_ptr<NSItemProvider>>& providers,
                        std::function<void(std::vector<JPEGData>)> completion) {
    // Shared by the handlers and the notification, because the loads outlive this call.
    auto encoded = std::make_shared<EncodedPhotos>();
    DispatchGroup group;
    for (const auto& provider : providers) {
        group.enter();
        provider->loadObject<UIImage>([encoded, group](std::shared_ptr<NSObject> object,
                                                       const std::optional<platform::Error>&) mutable {
            if (const auto image = std::dynamic_pointer_cast<UIImage>(object)) {
                if (auto photo = UIImageJPEGRepresentation(*image, uploadQuality)) encoded->append(std::move(*photo));
            }
            // Reached on failure too; a missed leave would keep the completion from running.
            group.leave();
        });
    }
    // With no providers the group is empty from the start, and the completion still runs, with no
    // photos.
    group.notify(DispatchQueue::main(), [encoded, completion = std::move(completion)] {
        completion(std::move(encoded->photos));
    });
}
