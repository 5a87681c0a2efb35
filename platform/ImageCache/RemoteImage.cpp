#include "ImageCache/RemoteImage.h"

#include <cstdint>
#include <map>

#include "ImageCache/RemoteImageLoader.h"
#include "UIKit/MainThread.h"

namespace {

// The load each image view waits for. A view that is gone keeps its entry until its load ends.
struct Binding {
    std::uint64_t token = 0;
    std::shared_ptr<ImageLoadTask> task;
};

std::map<const UIImageView*, Binding>& bindings() {
    static std::map<const UIImageView*, Binding> map;  // main thread only
    return map;
}

std::uint64_t nextToken = 1;

void show(const std::shared_ptr<UIImageView>& view, const std::shared_ptr<UIImage>& image, ImageOrigin origin,
          std::optional<TimeInterval> fadeDuration) {
    if (!fadeDuration || origin != ImageOrigin::network) return view->setImage(image);
    UIView::transition(view, *fadeDuration, UIViewAnimationOptions::transitionCrossDissolve(),
                       [&view, &image] { view->setImage(image); });
}

}  // namespace

namespace RemoteImage {

std::shared_ptr<ImageLoadTask> load(const std::shared_ptr<UIImageView>& view, const std::optional<URL>& url,
                                    ImageLoadOptions options, ImageLoadCompletion completion) {
    platform::detail::requireMainThread("RemoteImage::load");
    cancel(*view);
    view->setImage(options.placeholder);
    if (!url) {
        ImageLoadError noURL;
        noURL.kind = ImageLoadError::Kind::noURL;
        if (completion) completion(noURL);
        return nullptr;
    }
    const UIImageView* key = view.get();
    const auto token = nextToken++;
    bindings()[key] = Binding{token, nullptr};
    const auto fadeDuration = options.fadeDuration;
    auto finished = [key, token, weakView = std::weak_ptr(view), fadeDuration,
                     completion = std::move(completion)](const ImageLoadResult& result) {
        const auto found = bindings().find(key);
        // Only the view's current load may touch it; an earlier one that got this far was cancelled meanwhile.
        if (found != bindings().end() && found->second.token == token) {
            bindings().erase(found);
            const auto* retrieved = std::get_if<RetrievedImage>(&result);
            if (const auto target = weakView.lock(); target && retrieved) {
                show(target, retrieved->image, retrieved->origin, fadeDuration);
            }
        }
        if (completion) completion(result);
    };
    auto task = RemoteImageLoader::shared().retrieveImage(*url, std::move(options), std::move(finished));
    // An image from memory has been shown already, and the binding is gone with it.
    if (const auto found = bindings().find(key); found != bindings().end() && found->second.token == token) {
        found->second.task = task;
    }
    return task;
}

void cancel(const UIImageView& view) {
    platform::detail::requireMainThread("RemoteImage::cancel");
    const auto found = bindings().find(&view);
    if (found == bindings().end()) return;
    const auto task = std::move(found->second.task);
    bindings().erase(found);
    if (task) task->cancel();
}

}  // namespace RemoteImage
